#pragma once

#include "examples/controllers/demo_controller.h"
#include "examples/controllers/demo_input_frames.h"
#include "platform/physics/physics.h"
#include "player/controller/locomotion.h"

#include <array>

namespace cw {

/// What keeps a crouching character from standing up.
enum class StandUpTest {
    NeverCrouches,
    AnyCollider,     ///< Anything on the motor's layers, even what it otherwise passes through.
    SolidColliders,  ///< Only what is in the motor's way.
};

/// What a class of controller can do at all. What it lacks is off, whatever its fields say.
struct DemoFeatures {
    bool jump = false;
    bool doubleJump = false;
    bool wallJump = false;
    bool impulse = false;
    StandUpTest standUp = StandUpTest::NeverCrouches;
    bool tilt = false;
    bool ignoreList = false;
};

inline constexpr DemoFeatures AllDemoFeatures{.jump = true,
                                              .doubleJump = true,
                                              .wallJump = true,
                                              .impulse = true,
                                              .standUp = StandUpTest::AnyCollider,
                                              .tilt = true,
                                              .ignoreList = true};

/// The one implementation under the walking demonstration controllers: it walks by the camera, steers in the air,
/// jumps, crouches and takes impulses, as far as its features allow. Speeds are metres per second.
class DemoWalker : public DemoController {
public:
    float maxGroundSpeed = 10;
    float groundSharpness = 15;
    float turnSharpness = 10;  ///< 0 or less never turns.
    float maxAirSpeed = 10;
    float airAcceleration = 5;  ///< Per second, of the difference to the wanted velocity.
    float drag = 0.1f;

    bool jumpWhileSliding = false;  ///< Ground too steep to stand on will do for a jump.
    bool doubleJumpEnabled = false;
    bool wallJumpEnabled = false;
    float jumpSpeed = 10;
    float jumpBufferTime = 0;  ///< Seconds that a press waits for a chance to jump.
    float jumpGraceTime = 0;   ///< Seconds after leaving the ground in which a first jump still works.

    Vector3 gravity{0, -30, 0};
    bool tiltToGravity = true;
    Ref<Transform> meshRoot;  ///< Squashed while crouching.
    std::vector<Ref<Collider>> ignoredColliders;

    static void Describe(Schema<DemoWalker>& schema);

    virtual void ApplyPlayerInput(const CharacterInputFrame& input);
    void ApplyPlayerInput(const DemoJumpInputFrame& input);
    void ApplyPlayerInput(const DemoMoveInputFrame& input) { ApplyPlayerInput(DemoJumpInputFrame{input}); }
    /// Adds to the velocity, once, in the next step.
    virtual void AddImpulse(Vector3 velocity);
    bool IsCrouched() const { return crouched; }

    void ComputeRotation(Quaternion& rotation, float dt) override;
    void ComputeVelocity(Vector3& velocity, float dt) override;
    void OnAfterMotorStep(float dt) override;
    bool AcceptsCollider(const Collider& collider) override;
    void OnSweepContact(Collider& collider, Vector3 normal, Vector3 point, SurfaceStabilityReport& report) override;

protected:
    explicit DemoWalker(const DemoFeatures& features) : features(features) {}

    /// The first collider or trigger on those layers that the capsule overlaps.
    Ref<Collider> FirstOverlap(LayerMask layers);

    Vector3 moveVector;
    Vector3 lookVector;
    JumpTracker jump;

private:
    bool HasFooting() const;
    Vector3 AirControl(Vector3 velocity, float dt) const;
    void JumpIfAsked(Vector3& velocity);
    void SetCapsuleCrouched(bool low);
    void SetCrouched(bool value);
    void TryStandUp();

    const DemoFeatures features;
    std::array<Ref<Collider>, 8> overlapBuffer;
    bool doubleJumpConsumed = false;
    bool wallJumpArmed = false;  ///< The last move touched a wall in the air.
    Vector3 wallJumpNormal;
    Vector3 pendingVelocity;
    bool crouchWanted = false;
    bool crouched = false;
};

}  // namespace cw
