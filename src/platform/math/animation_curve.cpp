/*
 * Builds two-key curves and samples a curve by cubic Hermite interpolation between the two keys
 * around the given time.
 */
#include "platform/math/animation_curve.h"

#include <algorithm>

namespace cw {

AnimationCurve AnimationCurve::Linear(float startTime, float startValue, float endTime, float endValue)
{
    // Equal times would divide by zero, so such a pair gets flat tangents.
    const float slope = endTime == startTime ? 0 : (endValue - startValue) / (endTime - startTime);
    return {{{startTime, startValue, slope, slope}, {endTime, endValue, slope, slope}}};
}

AnimationCurve AnimationCurve::EaseInOut(float startTime, float startValue, float endTime, float endValue)
{
    // The tangents stay 0, so the curve leaves and arrives level.
    return {{{startTime, startValue}, {endTime, endValue}}};
}

float AnimationCurve::Evaluate(float time) const
{
    if (keys.empty())
        return 0;
    // The test is strict: a time equal to a key's starts the segment after it, and in ordered keys
    // `span` is above 0.
    const auto next = std::ranges::find_if(keys, [time](const Keyframe& key) { return key.time > time; });
    if (next == keys.begin())
        return keys.front().value;
    if (next == keys.end())
        return keys.back().value;

    const Keyframe& previous = *(next - 1);
    const float span = next->time - previous.time;
    const float t = (time - previous.time) / span;
    const float rest = 1 - t;
    return previous.value + (next->value - previous.value) * t * t * (3 - 2 * t) +
           span * t * rest * (previous.outTangent * rest - next->inTangent * t);
}

}  // namespace cw
