#pragma once

#include "player/motor/motor_records.h"

namespace cw {

/// The client of a capsule motor: it decides where the character wants to go and hears what it meets. Left alone, each
/// callback changes nothing.
///
/// Within a step they come in this order: OnBeforeMotorStep, OnGroundContact, OnGroundingResolved, ComputeRotation,
/// ComputeVelocity, OnSweepContact, OnOverlapContact, OnAfterMotorStep.
class IMotorCallbacks {
public:
    /// `rotation` comes in as the present one.
    virtual void ComputeRotation(Quaternion& /*rotation*/, float /*dt*/) {}
    /// `velocity` comes in as the last step left it, bent by whatever was hit.
    virtual void ComputeVelocity(Vector3& /*velocity*/, float /*dt*/) {}
    virtual void OnBeforeMotorStep(float /*dt*/) {}
    /// The ground contact is final. Not called while ground probing is off.
    virtual void OnGroundingResolved(float /*dt*/) {}
    virtual void OnAfterMotorStep(float /*dt*/) {}
    /// False makes the collider invisible to the motor.
    virtual bool AcceptsCollider(const Collider& /*collider*/) { return true; }
    /// Stable ground was found.
    virtual void OnGroundContact(Collider&, Vector3 /*normal*/, Vector3 /*point*/, SurfaceStabilityReport&) {}
    /// The move hit something that it does not step over. The report's Stable then decides how the velocity bends.
    virtual void OnSweepContact(Collider&, Vector3 /*normal*/, Vector3 /*point*/, SurfaceStabilityReport&) {}
    /// Has the last word on every surface that the motor evaluates.
    virtual void AdjustStabilityReport(Collider&, Vector3 /*normal*/, Vector3 /*point*/, Vector3 /*atPosition*/,
                                       Quaternion /*atRotation*/, SurfaceStabilityReport&)
    {}
    /// For each collider touching the capsule at the end of a step, if ReportEndOfStepOverlaps is on.
    virtual void OnOverlapContact(Collider&) {}

protected:
    ~IMotorCallbacks() = default;
};

}  // namespace cw
