/*
 * Turns the real length of a frame into scaled and unscaled time, then deals out fixed steps until
 * fixed time has caught up. BeginFrame comes first, then NextFixedStep until it returns false.
 * While a step is entered, DeltaTime and PreciseNow answer with the step's values instead of the
 * frame's.
 */
#include "platform/scene/runtime/clock.h"

#include "platform/scene/time.h"

#include <algorithm>

namespace cw {
namespace {

/// After a longer stall the missed steps are dropped: catching up would only cause the next stall.
constexpr int MaxFixedStepsPerFrame = 17;

}  // namespace

void Clock::BeginFrame(float realSeconds)
{
    ++frame;
    unscaledDelta = realSeconds;
    delta = realSeconds * scale;
    unscaledNow += unscaledDelta;
    now += delta;
    // If a step were 0.02 s, a stall of 1 s would leave 0.34 s owed, which is 17 steps.
    fixedNow = std::max(fixedNow, now - MaxFixedStepsPerFrame * double{Time::FixedDeltaTime});
}

bool Clock::NextFixedStep()
{
    constexpr double roundingSlack = 1e-7;
    inFixedStep = fixedNow + Time::FixedDeltaTime <= now + roundingSlack;
    if (inFixedStep)
        fixedNow += Time::FixedDeltaTime;
    return inFixedStep;
}

namespace Time {

float DeltaTime()
{
    return InFixedStep() ? FixedDeltaTime : Clock::Get().delta;
}
float UnscaledDeltaTime()
{
    return Clock::Get().unscaledDelta;
}
float Now()
{
    return static_cast<float>(PreciseNow());
}
double PreciseNow()
{
    return InFixedStep() ? FixedNow() : Clock::Get().now;
}
float UnscaledNow()
{
    return static_cast<float>(PreciseUnscaledNow());
}
double PreciseUnscaledNow()
{
    return Clock::Get().unscaledNow;
}
double FixedNow()
{
    return Clock::Get().fixedNow;
}
float SinceSceneLoad()
{
    return static_cast<float>(PreciseNow() - Clock::Get().sceneLoadedAt);
}
int FrameCount()
{
    return Clock::Get().frame;
}
bool InFixedStep()
{
    return Clock::Get().inFixedStep;
}
float Scale()
{
    return Clock::Get().scale;
}
void SetScale(float scale)
{
    // Takes effect at the next BeginFrame, where delta is computed. A negative scale counts as 0.
    Clock::Get().scale = std::max(0.0f, scale);
}

}  // namespace Time
}  // namespace cw
