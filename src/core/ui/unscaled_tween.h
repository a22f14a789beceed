#pragma once

#include "platform/scene/routine.h"

#include <functional>

namespace cw {

/// Calls `apply` with the progress in 0..1, at once and then in each frame, until `duration` real seconds have passed.
/// It ends one frame after the last call. With a duration of 0 or less it ends at once, without any call.
Routine UnscaledTween(float duration, std::function<void(float progress)> apply);

}  // namespace cw
