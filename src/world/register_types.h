#pragma once

namespace cw {

void RegisterWorldTypes();

}  // namespace cw
