#pragma once

#include <vector>

namespace cw {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;  ///< Slope, in value per unit of time.
    float outTangent = 0;
};

/// A cubic curve through keys in order of time. It holds its end values outside them, and is 0 without any.
struct AnimationCurve {
    std::vector<Keyframe> keys;

    static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
    static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

    float Evaluate(float time) const;
};

}  // namespace cw
