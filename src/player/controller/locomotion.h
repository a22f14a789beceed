#pragma once

#include "platform/math/quaternion.h"

namespace cw {

class CapsuleCharacterMotor;

/// The moves that every walking controller is made of. A `share` is how much of the way to go in this step, 0..1.
namespace Locomotion {

/// Seconds for which a jump keeps the motor off the ground.
inline constexpr float TakeOffTime = 0.1f;

Quaternion TurnTowards(const CapsuleCharacterMotor& motor, Vector3 look, float share);
/// Steers towards `wanted` laid along the stable ground underfoot, losing no speed where the slope changes.
Vector3 WalkOnGround(const CapsuleCharacterMotor& motor, Vector3 velocity, Vector3 wanted, float share);
/// Takes out of `push` whatever points into, or away from, the steep ground that the character slides on.
Vector3 AlongSteepGround(const CapsuleCharacterMotor& motor, Vector3 push);
Vector3 Fall(Vector3 velocity, Vector3 gravity, float drag, float dt);
/// Up, or away from ground that is too steep to stand on.
Vector3 JumpDirection(const CapsuleCharacterMotor& motor);
/// Lets go of the ground and replaces the speed along up by `launch`.
void Launch(CapsuleCharacterMotor& motor, Vector3& velocity, Vector3 launch);
bool HasFooting(const CapsuleCharacterMotor& motor, bool steepGroundCounts);

}  // namespace Locomotion

/// When a jump may be made: once per landing, from a press that may come a little early or a little late.
struct JumpTracker {
    bool jumpRequested = false;
    bool jumpConsumed = false;
    bool jumpedThisStep = false;
    float timeSinceJumpRequest = Mathf::Infinity;
    float timeSinceJumpable = 0;

    void Request();
    void BeginStep(float dt);
    bool CanJumpOffGround(bool hasFooting, float graceTime) const;
    void Consume();
    void EndStep(bool hasFooting, float bufferTime, float dt);
};

}  // namespace cw
