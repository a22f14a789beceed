#pragma once

namespace cw {

void RegisterUiTypes();

}  // namespace cw
