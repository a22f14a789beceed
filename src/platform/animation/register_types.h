#pragma once

namespace cw {

void RegisterAnimationTypes();

}  // namespace cw
