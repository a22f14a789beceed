/*
 * Turns objects a little each frame, by degrees per second times the frame's length. Rotator keeps
 * its last turn for reuse; StateRotator works its turn out afresh, and only while its source
 * reports Working.
 */
#include "core/props/rotators.h"

#include "platform/scene/schema.h"

namespace cw {
namespace {

// Multiplying on the right turns about the object's own axis, as it already stands, rather than
// about its parent's.
void Spin(Transform& transform, Vector3 axis, float speed)
{
    transform.SetLocalRotation(transform.LocalRotation() * Quaternion::AngleAxis(speed * Time::DeltaTime(), axis));
}

}  // namespace

void Rotator::Describe(Schema<Rotator>& schema)
{
    schema.Field("speed", &Rotator::speed);
    schema.Field("axis", &Rotator::axis);
}

void Rotator::Update()
{
    // The turn of a frame is mostly the turn of the frame before: spare its sine and cosine.
    const float angle = speed * Time::DeltaTime();
    const bool sameAxis = axis.x == stepAxis.x && axis.y == stepAxis.y && axis.z == stepAxis.z;
    // `stepAngle` starts as NaN, which equals nothing, so the first frame always builds the step.
    // After that only a changed angle or axis does: speed 4 over 0.02 s gives 0.08 degrees, reused
    // while frames stay that long.
    if (angle != stepAngle || !sameAxis) {
        stepAngle = angle;
        stepAxis = axis;
        step = Quaternion::AngleAxis(angle, axis);
    }
    transform->SetLocalRotation(transform->LocalRotation() * step);
}

void StateRotator::Describe(Schema<StateRotator>& schema)
{
    schema.Field("axis", &StateRotator::axis);
    schema.Field("speed", &StateRotator::speed);
    schema.Field("stateSource", &StateRotator::stateSource);
}

void StateRotator::Update()
{
    // Without a source the object stands still.
    if (stateSource && stateSource->StateNumber() == IStateSource::Working)
        Spin(*transform, axis, speed);
}

}  // namespace cw
