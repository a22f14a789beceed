#pragma once

#include "examples/controllers/demo_walker.h"

namespace cw {

/// A controller has two states: the default one, and its own, under whichever name suits it.
enum class DemoControllerState { Default = 0, Paused = 1, Climbing = 1, Swimming = 1, NoClip = 1, Charging = 1 };
EnumDescription DescribeEnum(DemoControllerState);

/// A controller with a second state. In the default one it is a DemoWalker with every feature; in the other the walker
/// hears nothing, and the Mode callbacks take over.
class DemoModeController : public DemoWalker {
public:
    static void Describe(Schema<DemoModeController>& schema);

    DemoControllerState State() const { return state; }
    /// Only stores it; ChangeState also leaves the old state and enters the new one.
    void SetState(DemoControllerState value) { state = value; }
    void ChangeState(DemoControllerState next);

    void ApplyPlayerInput(const CharacterInputFrame& input) final;
    void AddImpulse(Vector3 velocity) final;
    void ComputeRotation(Quaternion& rotation, float dt) final;
    void ComputeVelocity(Vector3& velocity, float dt) final;
    void OnAfterMotorStep(float dt) final;
    void OnSweepContact(Collider& collider, Vector3 normal, Vector3 point, SurfaceStabilityReport& report) final;

protected:
    DemoModeController();

    bool InMode() const { return state != DemoControllerState::Default; }

    /// These concern the controller's own state; the default one needs no entering or leaving.
    virtual void EnterState() {}
    virtual void ExitState() {}
    virtual void ComputeModeRotation(Quaternion& /*rotation*/, float /*dt*/) {}
    virtual void ComputeModeVelocity(Vector3& /*velocity*/, float /*dt*/) {}
    virtual void OnAfterModeStep(float /*dt*/) {}
    virtual void OnModeContact(Vector3 /*normal*/, const SurfaceStabilityReport& /*report*/) {}

private:
    void Start() override;

    DemoControllerState state = DemoControllerState::Default;
};

/// While paused it asks nothing of the motor, which carries on with the velocity that it had.
class DemoPausableController final : public DemoModeController {};

}  // namespace cw
