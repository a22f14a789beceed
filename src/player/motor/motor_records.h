#pragma once

// The plain values that a capsule motor works with. Vectors are in world space.

#include "platform/math/quaternion.h"
#include "platform/physics/raycast_hit.h"

namespace cw {

class Rigidbody;
struct EnumDescription;
struct GroundContactReport;

enum class StepClimbMode {
    Off = 0,
    Standard = 1,    ///< One probe, just past the point that was hit.
    DepthProbe = 2,  ///< Failing that, a second one MinStepDepth into the obstacle.
};
EnumDescription DescribeEnum(StepClimbMode);

enum class BodyPushMode {
    Blocking = 0,            ///< Dynamic bodies are in the way, and are pushed by the ratio of the masses.
    PassThroughDynamic = 1,  ///< The motor does not see them; they feel only the capsule's own contact.
    Hooked = 2,              ///< As Blocking, with OnBodyHitResolved after each push.
};
EnumDescription DescribeEnum(BodyPushMode);

/// How hemmed in one swept move has become.
enum class SweepState {
    Fresh = 0,
    Deflected = 1,  ///< Sliding along one surface.
    Creased = 2,    ///< Sliding along the line where two meet.
    Cornered = 3,   ///< Stopped.
};

struct OverlapContact {
    Vector3 Normal;  ///< The way the capsule was pushed out.
    Ref<Collider> OtherCollider;
};

/// What is remembered of the ground from one step to the next.
struct GroundContactSnapshot {
    bool AnyGround = false;
    bool StableGround = false;
    bool SnapBlocked = false;  ///< Stable, but the ledge rules forbid snapping onto it.
    Vector3 GroundNormal;
    Vector3 InnerNormal;
    Vector3 OuterNormal;

    void CopyFromReport(const GroundContactReport& report);
};

struct GroundContactReport : GroundContactSnapshot {
    Ref<Collider> GroundCollider;
    Vector3 GroundPoint;

    /// Clears the collider and the point.
    void CopyFromSnapshot(const GroundContactSnapshot& snapshot) { *this = {snapshot}; }
};

/// The verdict on one contact. "Inner" is just beside the contact on the character's side, "outer" just beyond it.
struct SurfaceStabilityReport {
    bool Stable = false;  ///< The character can stand on it.
    bool HasInnerNormal = false;
    Vector3 InnerNormal;  ///< The contact's own normal where there is nothing; so is OuterNormal.
    bool HasOuterNormal = false;
    Vector3 OuterNormal;
    bool StepFound = false;
    Ref<Collider> StepCollider;
    bool LedgeFound = false;     ///< Exactly one of the two sides is stable.
    bool OverLedgeVoid = false;  ///< The character is on the empty side.
    float LedgeDistance = 0;     ///< From the capsule's axis to the contact.
    bool HeadingOffLedge = false;
    Vector3 LedgeStableNormal;
    Vector3 LedgeTangent;  ///< Along the edge.
    Vector3 LedgeOutward;  ///< Level, towards the empty side.
};

/// Everything that the next step depends on.
struct MotorState {
    Vector3 Position;
    Quaternion Rotation;
    Vector3 MoveVelocity;
    bool GroundingSuspended = false;
    float GroundingSuspendTimer = 0;
    bool StableHitDuringMove = false;
    GroundContactSnapshot GroundContact;
    Ref<Rigidbody> CarrierBody;
    Vector3 CarriedVelocity;
};

/// A rigid body that was met during a step and is still to be pushed.
struct BodyHitRecord {
    Ref<Rigidbody> Body;
    Vector3 Point;
    Vector3 Normal;  ///< From the body towards the character.
    Vector3 CharacterVelocity;
    bool StableOnHit = false;
};

/// The outcome of one of the motor's casts; true when it hit something.
struct MotorCast {
    int count = 0;  ///< Hits left in the buffer, in no particular order.
    RaycastHit closest;

    explicit operator bool() const { return count > 0; }
};

struct BodyVelocity {
    Vector3 linear;
    Vector3 angular;  ///< Radians per second.
};

/// The changes of velocity that one contact causes.
struct ImpactSplit {
    Vector3 characterChange;
    Vector3 bodyChange;
};

}  // namespace cw
