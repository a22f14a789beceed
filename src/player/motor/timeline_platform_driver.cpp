/*
 * Lets a timeline drive a platform: Start hands this driver to the body, and ComputeGoalPose then
 * answers its requests by sampling the timeline at the current time.
 */
#include "player/motor/timeline_platform_driver.h"

#include "platform/animation/playable_director.h"
#include "platform/scene/schema.h"
#include "player/motor/kinematic_platform_body.h"

namespace cw {

void TimelinePlatformDriver::Describe(Schema<TimelinePlatformDriver>& schema)
{
    schema.Field("Body", &TimelinePlatformDriver::Body);
    schema.Field("Director", &TimelinePlatformDriver::Director);
    schema.Action("EvaluateAt", &TimelinePlatformDriver::EvaluateAt);
}

void TimelinePlatformDriver::Start()
{
    // Left to run by itself, the director would move the platform behind the scheduler's back.
    Director->timeUpdateMode = DirectorUpdateMode::Manual;
    Body->Driver = this;
}

void TimelinePlatformDriver::ComputeGoalPose(Vector3& position, Quaternion& rotation, float)
{
    // The pose follows from the clock, not from the pose before it, so errors do not build up from
    // step to step.
    PeekTimelinePose(*Director, Time::PreciseNow(), *transform, position, rotation);
}

void TimelinePlatformDriver::EvaluateAt(double time)
{
    Director->EvaluateWrapped(time);
}

void PeekTimelinePose(PlayableDirector& director, double time, Transform& animated, Vector3& position,
                      Quaternion& rotation)
{
    // Evaluating writes the pose straight onto `animated`. Its present pose is saved first and put
    // back last, so the sample is read without the object staying there.
    const Vector3 presentPosition = animated.Position();
    const Quaternion presentRotation = animated.Rotation();
    director.EvaluateWrapped(time);
    position = animated.Position();
    rotation = animated.Rotation();
    animated.SetPositionAndRotation(presentPosition, presentRotation);
}

}  // namespace cw
