/*
 * Drives a platform from a timeline sampled at a scaled clock time; Start must run first, to take
 * over the director and register as the platform's driver.
 */
#include "examples/props/scaled_timeline_driver.h"

#include "platform/animation/playable_director.h"
#include "platform/scene/schema.h"
#include "player/motor/kinematic_platform_body.h"
#include "player/motor/timeline_platform_driver.h"

namespace cw {

void ScaledTimelineDriver::Describe(Schema<ScaledTimelineDriver>& schema)
{
    schema.Field("platform", &ScaledTimelineDriver::platform);
    schema.Field("timeScale", &ScaledTimelineDriver::timeScale);
    schema.Field("director", &ScaledTimelineDriver::director);
}

void ScaledTimelineDriver::Start()
{
    // Manual mode keeps the director from advancing on its own clock.
    director->timeUpdateMode = DirectorUpdateMode::Manual;
    platform->Driver = this;
}

void ScaledTimelineDriver::ComputeGoalPose(Vector3& position, Quaternion& rotation, float)
{
    // The whole clock is scaled, not each step: at 10 s, changing timeScale from 1 to 2 jumps from
    // 10 to 20.
    PeekTimelinePose(*director, Time::PreciseNow() * timeScale, *transform, position, rotation);
}

void ScaledTimelineDriver::SetTime(double time)
{
    director->EvaluateWrapped(time);
}

}  // namespace cw
