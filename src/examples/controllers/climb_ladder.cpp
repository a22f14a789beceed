/*
 * Projects a point onto a ladder's line, which tells a climber where to hold on and how far past
 * an end they are.
 */
#include "examples/controllers/climb_ladder.h"

#include "platform/scene/schema.h"

namespace cw {

void ClimbLadder::Describe(Schema<ClimbLadder>& schema)
{
    schema.Field("bottomOffset", &ClimbLadder::bottomOffset);
    schema.Field("segmentLength", &ClimbLadder::segmentLength);
    schema.Field("bottomRelease", &ClimbLadder::bottomRelease);
    schema.Field("topRelease", &ClimbLadder::topRelease);
}

Vector3 ClimbLadder::ClosestPointOnSegment(Vector3 point, float& overshoot) const
{
    const Vector3 segment = TopPoint() - BottomPoint();
    // A segment of no length has no direction to normalise, so the ladder's up stands in for it.
    const Vector3 direction = segment == Vector3::Zero ? transform->Up() : segment.Normalized();
    const float along = Vector3::Dot(point - BottomPoint(), direction);
    // On a 3 metre segment, 3.2 metres along is clamped to 3 and leaves an overshoot of 0.2; -0.1
    // is clamped to 0 and leaves -0.1.
    const float clamped = Mathf::Clamp(along, 0, segment.Magnitude());
    overshoot = along - clamped;
    return BottomPoint() + direction * clamped;
}

}  // namespace cw
