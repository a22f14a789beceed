#pragma once

namespace cw {

void RegisterPlayerTypes();

}  // namespace cw
