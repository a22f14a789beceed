#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// The line that a climber's feet follow, along this object's up. The climber faces along its forward.
class ClimbLadder : public Behaviour {
public:
    Vector3 bottomOffset;     ///< In the object's own space.
    float segmentLength = 0;  ///< Metres, whatever the scale.
    /// Where a climber who passes that end is put. Without one they let go where they are.
    Ref<Transform> bottomRelease;
    Ref<Transform> topRelease;

    static void Describe(Schema<ClimbLadder>& schema);

    Vector3 BottomPoint() const { return transform->TransformPoint(bottomOffset); }
    Vector3 TopPoint() const { return BottomPoint() + transform->Up() * segmentLength; }
    /// `overshoot` is how far `point` lies above the top, or, if negative, below the bottom.
    Vector3 ClosestPointOnSegment(Vector3 point, float& overshoot) const;
};

}  // namespace cw
