#pragma once

namespace cw {

void RegisterSplineTypes();

}  // namespace cw
