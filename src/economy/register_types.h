#pragma once

namespace cw {

void RegisterEconomyTypes();

}  // namespace cw
