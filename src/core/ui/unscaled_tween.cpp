/*
 * Runs a callback from a coroutine, adding each frame's unscaled time before the call, so the last
 * call gets full progress.
 */
#include "core/ui/unscaled_tween.h"

#include "platform/math/mathf.h"
#include "platform/scene/time.h"

namespace cw {

Routine UnscaledTween(float duration, std::function<void(float progress)> apply)
{
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::UnscaledDeltaTime();
        apply(Mathf::Progress(elapsed, duration));
        co_await NextFrame{};
    }
}

}  // namespace cw
