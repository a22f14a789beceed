#pragma once

namespace cw {

void RegisterLatticeTypes();

}  // namespace cw
