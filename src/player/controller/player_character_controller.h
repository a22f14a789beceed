#pragma once

#include "platform/scene/singleton.h"
#include "player/controller/character_input.h"
#include "player/controller/locomotion.h"
#include "player/motor/motor_callbacks.h"

namespace cw {

class CapsuleCharacterMotor;

enum class FacingMode { CameraDirection = 0, MoveDirection = 1 };
EnumDescription DescribeEnum(FacingMode);

/// What the character's up is brought towards.
enum class TiltAlignMode {
    WorldUp = 0,
    AgainstGravity = 1,
    GroundNormal = 2,  ///< In the air, against gravity.
};
EnumDescription DescribeEnum(TiltAlignMode);

/// How the player moves: it turns input into the rotation and velocity that the motor asks for in each step.
/// Instance() is the player: the first of them to wake. Speeds are metres per second; a sharpness is per second.
class PlayerCharacterController : public Behaviour,
                                  public IMotorCallbacks,
                                  public Singleton<PlayerCharacterController> {
public:
    Ref<CapsuleCharacterMotor> CapsuleMotor;
    float MaxGroundSpeed = 10;
    float GroundSharpness = 15;
    float FacingSharpness = 10;  ///< 0 or less never turns.
    FacingMode Facing = FacingMode::CameraDirection;

    float MaxAirSpeed = 15;  ///< Above it, input in the air steers but does not speed up.
    float AirAcceleration = 15;
    float AirDrag = 0.1f;

    bool JumpFromUnstableGround = false;
    float JumpLaunchSpeed = 10;
    float JumpForwardSpeed = 10;  ///< Added along the move input at take-off.
    float JumpBufferTime = 0;     ///< Seconds that a press waits for the ground.
    float CoyoteTime = 0;         ///< Seconds after leaving the ground in which a jump still works.

    std::vector<Ref<Collider>> ExcludedColliders;  ///< The character passes through these.
    TiltAlignMode TiltAlign = TiltAlignMode::WorldUp;
    float TiltSharpness = 10;
    Vector3 GravityVector{0, -30, 0};
    Ref<Transform> ViewAnchor;  ///< What the camera follows.

    static void Describe(Schema<PlayerCharacterController>& schema);
    /// As Mathf::SmoothingFactor, but a long step counts as a tenth of a second.
    static float SmoothingFactor(float sharpness, float dt);

    /// Input holds until it is replaced, and a jump press until a step has seen it.
    void ApplyPlayerInput(const CharacterInputFrame& input);
    void ApplyAgentInput(const AgentMoveInput& input);
    /// Adds to the velocity, once, in the next step.
    void AddImpulse(Vector3 velocity) { pendingVelocity += velocity; }

    void ComputeRotation(Quaternion& rotation, float dt) override;
    void ComputeVelocity(Vector3& velocity, float dt) override;
    void OnAfterMotorStep(float dt) override;
    bool AcceptsCollider(const Collider& collider) override;

private:
    void Awake() override;
    void Tilt(Quaternion& rotation, float share);
    Vector3 AirControl(Vector3 velocity, float dt) const;
    void JumpIfAsked(Vector3& velocity, float dt);

    Vector3 moveVector;
    Vector3 lookVector;
    Vector3 pendingVelocity;
    JumpTracker jump;
};

}  // namespace cw
