/*
 * Scalar helpers for conversion, smoothing, wrapping and noise. The angle functions build on
 * Repeat, and SmoothDamp keeps its state in the caller's `velocity`.
 */
#include "platform/math/mathf.h"

#include <glm/gtc/noise.hpp>

namespace cw::Mathf {

int TruncateToInt(float value)
{
    if (std::isnan(value))
        return 0;
    using Limits = std::numeric_limits<int>;
    // Clamped as double, because the largest int rounds up as a float and would no longer fit an
    // int.
    return static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

bool Approximately(float a, float b)
{
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The lower bound keeps 0 equal to 0 under the strict comparison.
    return std::abs(b - a) < std::max(tolerance, std::numeric_limits<float>::min());
}

float MoveTowards(float current, float target, float maxDelta)
{
    return std::abs(target - current) <= maxDelta ? target : current + Sign(target - current) * maxDelta;
}

float SmoothStep(float from, float to, float t)
{
    t = Clamp01(t);
    return LerpUnclamped(from, to, t * t * (3 - 2 * t));
}

float SmoothingFactor(float sharpness, float deltaTime)
{
    return Clamp01(1 - std::exp(-sharpness * deltaTime));
}

float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime)
{
    // The minimum keeps a smooth time of 0 from dividing by zero.
    const float frequency = 2 / std::max(smoothTime, 1e-4f);
    const float decay = std::exp(-frequency * deltaTime);
    const float offset = current - target;
    const float drift = (velocity + frequency * offset) * deltaTime;
    const float newOffset = (offset + drift) * decay;
    velocity = (velocity - frequency * drift) * decay;
    // Opposite signs mean the step crossed the target, so it stops there.
    if (offset * newOffset >= 0)
        return target + newOffset;
    velocity = 0;
    return target;
}

float Repeat(float value, float length)
{
    // Floor wraps negatives upward: -30 with a length of 360 gives 330. Clamp catches rounding at
    // the ends.
    return length > 0 ? Clamp(value - std::floor(value / length) * length, 0, length) : 0;
}

float PingPong(float value, float length)
{
    return length - std::abs(Repeat(value, length * 2) - length);
}

float DeltaAngle(float from, float to)
{
    // From 350 to 10 the difference of -340 wraps to 20.
    const float delta = Repeat(to - from, 360);
    return delta > 180 ? delta - 360 : delta;
}

float LerpAngle(float from, float to, float t)
{
    return from + DeltaAngle(from, to) * Clamp01(t);
}

float PerlinNoise(float x, float y)
{
    return Clamp01(0.5f + 0.5f * glm::perlin(glm::vec2(x, y)));
}

}  // namespace cw::Mathf
