#pragma once

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

/// Scalar math for game code. Angles are degrees unless a name says otherwise.
namespace cw::Mathf {

inline constexpr float Pi = std::numbers::pi_v<float>;
inline constexpr float Deg2Rad = Pi / 180;
inline constexpr float Rad2Deg = 180 / Pi;
inline constexpr float Infinity = std::numeric_limits<float>::infinity();

/// Unlike std::clamp, defined for `min > max` too: the lower bound is tested first.
constexpr float Clamp(float value, float min, float max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr int ClampInt(int value, int min, int max)
{
    return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value)
{
    return Clamp(value, 0, 1);
}
constexpr float LerpUnclamped(float a, float b, float t)
{
    return a + (b - a) * t;
}
constexpr float Lerp(float a, float b, float t)
{
    return LerpUnclamped(a, b, Clamp01(t));
}
/// Where `value` lies between `a` and `b`, in 0..1; 0 when they are equal.
constexpr float InverseLerp(float a, float b, float value)
{
    return a == b ? 0 : Clamp01((value - a) / (b - a));
}
/// How much of `duration` has passed, in 0..1. A duration of 0 or less is complete at once.
constexpr float Progress(float elapsed, float duration)
{
    return duration > 0 ? Clamp01(elapsed / duration) : 1;
}
/// 1 for zero and above, else -1.
constexpr float Sign(float value)
{
    return value >= 0 ? 1.0f : -1.0f;
}

/// Halves go to the even neighbour.
inline float Round(float value)
{
    return std::nearbyint(value);
}
/// These saturate at the limits of int and give 0 for NaN.
int TruncateToInt(float value);
inline int RoundToInt(float value)
{
    return TruncateToInt(Round(value));
}
inline int FloorToInt(float value)
{
    return TruncateToInt(std::floor(value));
}
inline int CeilToInt(float value)
{
    return TruncateToInt(std::ceil(value));
}

bool Approximately(float a, float b);
float MoveTowards(float current, float target, float maxDelta);
float SmoothStep(float from, float to, float t);
/// The share of the remaining way that exponential smoothing covers in `deltaTime`: 1 - exp(-sharpness * deltaTime).
float SmoothingFactor(float sharpness, float deltaTime);
/// A critically damped spring that reaches `target` in roughly `smoothTime` seconds and never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime);
/// Wraps into 0..length; 0 for a length of 0 or less.
float Repeat(float value, float length);
float PingPong(float value, float length);
/// The shortest turn from one angle to another, in -180..180.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);
/// Smooth, repeatable noise in 0..1.
float PerlinNoise(float x, float y);

}  // namespace cw::Mathf
