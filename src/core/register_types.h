#pragma once

namespace cw {

void RegisterCoreTypes();

}  // namespace cw
