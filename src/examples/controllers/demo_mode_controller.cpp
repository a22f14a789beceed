/*
 * Lets a derived controller replace walking with a mode of its own. The motor's callbacks and the
 * player's input arrive here, and InMode decides whether they go to the derived class's hooks or
 * to DemoWalker. ChangeState is the way in and out, and it runs the enter and exit hooks that set
 * up and undo whatever the mode needs.
 */
#include "examples/controllers/demo_mode_controller.h"

#include "platform/scene/schema.h"

namespace cw {

EnumDescription DescribeEnum(DemoControllerState)
{
    using enum DemoControllerState;
    return {"DemoControllerState",
            {{Default, "Default"},
             {Paused, "Paused"},
             {Climbing, "Climbing"},
             {Swimming, "Swimming"},
             {NoClip, "NoClip"},
             {Charging, "Charging"}}};
}

DemoModeController::DemoModeController() : DemoWalker(AllDemoFeatures)
{
    tiltToGravity = false;
}

void DemoModeController::Describe(Schema<DemoModeController>& schema)
{
    // Registered as an action, so a state can also be set from outside the controller's own code;
    // the enter hooks must cope with that.
    schema.Action("ChangeState", &DemoModeController::ChangeState);
}

void DemoModeController::Start()
{
    DemoWalker::Start();
    ChangeState(DemoControllerState::Default);
}

void DemoModeController::ChangeState(DemoControllerState next)
{
    // The exit hook runs while the old state is still set, and the enter hook once the new one is.
    // Changing from the mode to itself runs both, which restarts it.
    if (InMode())
        ExitState();
    state = next;
    if (InMode())
        EnterState();
}

void DemoModeController::ApplyPlayerInput(const CharacterInputFrame& input)
{
    // Walking input is dropped during a mode, so a derived class must store what it needs before
    // calling this.
    if (!InMode())
        DemoWalker::ApplyPlayerInput(input);
}

void DemoModeController::AddImpulse(Vector3 velocity)
{
    // An impulse that arrives during a mode is lost, not saved for later.
    if (!InMode())
        DemoWalker::AddImpulse(velocity);
}

void DemoModeController::ComputeRotation(Quaternion& rotation, float dt)
{
    if (InMode())
        ComputeModeRotation(rotation, dt);
    else
        DemoWalker::ComputeRotation(rotation, dt);
}

void DemoModeController::ComputeVelocity(Vector3& velocity, float dt)
{
    // The walker's velocity code is skipped entirely in a mode, so the hook has to apply gravity
    // itself if it wants any.
    if (InMode())
        ComputeModeVelocity(velocity, dt);
    else
        DemoWalker::ComputeVelocity(velocity, dt);
}

void DemoModeController::OnAfterMotorStep(float dt)
{
    if (InMode())
        OnAfterModeStep(dt);
    else
        DemoWalker::OnAfterMotorStep(dt);
}

void DemoModeController::OnSweepContact(Collider& collider, Vector3 normal, Vector3 point,
                                        SurfaceStabilityReport& report)
{
    if (InMode())
        OnModeContact(normal, report);
    else
        DemoWalker::OnSweepContact(collider, normal, point, report);
}

}  // namespace cw
