// How the capsule motor judges a contact: a slope, a ledge, a crest or a step.
//
// Throughout, `innerDir` is the level direction from the contact back towards the character.

#include "platform/physics/rigidbody.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

// Rays that feel for the surface beside a contact start this far above it and to its side.
constexpr float ProbeRise = 0.02f;
constexpr float ProbeSideways = 0.001f;
/// The drop that counts as a ledge for a character that climbs no steps.
constexpr float MinLedgeDrop = 0.05f;

}  // namespace

SurfaceStabilityReport CapsuleCharacterMotor::EvaluateSurface(const RaycastHit& hit, Vector3 atPosition,
                                                              Quaternion atRotation, Vector3 velocity)
{
    if (!groundProbing)
        return {};
    const Vector3 up = atRotation * LocalUp;
    const Vector3 innerDir = Vector3::ProjectOnPlane(hit.normal, up).Normalized();
    SurfaceStabilityReport report{
        .Stable = IsStandableNormal(hit.normal), .InnerNormal = hit.normal, .OuterNormal = hit.normal};

    if (LedgeHandling && ProbeLedgeSides(hit.point, up, innerDir, report)) {
        report.LedgeStableNormal = report.OverLedgeVoid ? report.OuterNormal : report.InnerNormal;
        report.LedgeTangent = Vector3::Cross(hit.normal, report.LedgeStableNormal).Normalized();
        report.LedgeOutward =
            Vector3::ProjectOnPlane(Vector3::Cross(report.LedgeStableNormal, report.LedgeTangent), upAxis).Normalized();
        report.LedgeDistance = Vector3::ProjectOnPlane(hit.point - atPosition, up).Magnitude();
        report.HeadingOffLedge = Vector3::Dot(velocity.Normalized(), report.LedgeOutward) > 0;
    }
    report.Stable = report.Stable && PassesLedgeAndBendChecks(report, velocity);

    if (!report.Stable && StepClimbing != StepClimbMode::Off) {
        const Ref<Rigidbody> body = hit.collider->AttachedRigidbody();
        if (!body || body->IsKinematic())
            report.StepCollider = ProbeForStep(atPosition, atRotation, hit.point, innerDir);
        report.Stable = report.StepFound = static_cast<bool>(report.StepCollider);
    }

    Client->AdjustStabilityReport(*hit.collider, hit.normal, hit.point, atPosition, atRotation, report);
    return report;
}

/// Fills in what lies on either side of the contact. True when that makes it a ledge.
bool CapsuleCharacterMotor::ProbeLedgeSides(Vector3 hitPoint, Vector3 up, Vector3 innerDir,
                                            SurfaceStabilityReport& report)
{
    const float length = (StepClimbing == StepClimbMode::Off ? MinLedgeDrop : StepHeightLimit) + ProbeRise;
    const auto probe = [&](Vector3 side) {
        return RaycastSolid(hitPoint + up * ProbeRise + side * ProbeSideways, -up, length, supportHits);
    };
    const MotorCast inner = probe(innerDir);
    // Level ground has no sides, and the second ray would be the first again.
    const MotorCast outer = innerDir == ZeroVector ? inner : probe(-innerDir);

    report.HasInnerNormal = static_cast<bool>(inner);
    report.HasOuterNormal = static_cast<bool>(outer);
    if (inner)
        report.InnerNormal = inner.closest.normal;
    if (outer)
        report.OuterNormal = outer.closest.normal;

    const bool innerStable = inner && IsStandableNormal(report.InnerNormal);
    const bool outerStable = outer && IsStandableNormal(report.OuterNormal);
    report.LedgeFound = innerStable != outerStable;
    report.OverLedgeVoid = report.LedgeFound && outerStable;
    return report.LedgeFound;
}

bool CapsuleCharacterMotor::PassesLedgeAndBendChecks(const SurfaceStabilityReport& report, Vector3 velocity) const
{
    if (!LedgeHandling)
        return true;
    if (report.LedgeFound) {
        if (report.HeadingOffLedge && Vector3::Project(velocity, report.LedgeOutward).Magnitude() >= MaxLedgeSnapSpeed)
            return false;
        if (report.OverLedgeVoid && report.LedgeDistance > MaxLedgeOverhang)
            return false;
    }

    constexpr float anyBend = 180;
    if (MaxGroundNormalBend >= anyBend || !previousGroundContact.AnyGround || report.InnerNormal == ZeroVector ||
        report.OuterNormal == ZeroVector)
        return true;
    return Vector3::Angle(report.InnerNormal, report.OuterNormal) <= MaxGroundNormalBend &&
           Vector3::Angle(previousGroundContact.InnerNormal, report.OuterNormal) <= MaxGroundNormalBend;
}

/// Lowers the capsule onto the obstacle from step height. Gives the step that it can stand on, or null.
Ref<Collider> CapsuleCharacterMotor::ProbeForStep(Vector3 position, Quaternion rotation, Vector3 hitPoint,
                                                  Vector3 innerDir)
{
    const Vector3 up = rotation * LocalUp;
    const auto lowerFrom = [&](Vector3 sideways, float distance) {
        const Vector3 start = position + sideways + up * StepHeightLimit;
        const int count = SweepCapsuleSolid(start, rotation, -up, distance, sweepHits, 0, true).count;
        return ValidateStepCandidates(count, position, rotation, innerDir, start);
    };

    const Vector3 toContact = Vector3::ProjectOnPlane(hitPoint - position, up);
    const Ref<Collider> step =
        lowerFrom(toContact + toContact.Normalized() * StepReach, StepHeightLimit + CollisionOffset);
    if (step || StepClimbing != StepClimbMode::DepthProbe)
        return step;
    return lowerFrom(-innerDir * MinStepDepth, StepHeightLimit - CollisionOffset);
}

/// The candidates are the first `count` of `sweepHits`; the lowest that can be climbed wins.
Ref<Collider> CapsuleCharacterMotor::ValidateStepCandidates(int count, Vector3 position, Quaternion rotation,
                                                            Vector3 innerDir, Vector3 start)
{
    for (; count > 0; --count) {
        RaycastHit& lowest = *std::ranges::max_element(std::span(sweepHits).first(count), {}, &RaycastHit::distance);
        if (IsClimbable(lowest, position, rotation, innerDir, start))
            return lowest.collider;
        lowest = sweepHits[count - 1];
    }
    return nullptr;
}

bool CapsuleCharacterMotor::IsClimbable(const RaycastHit& top, Vector3 position, Quaternion rotation, Vector3 innerDir,
                                        Vector3 start)
{
    const Vector3 up = rotation * LocalUp;
    const auto stableBelow = [&](Vector3 origin, float reach) {
        const MotorCast below = RaycastSolid(origin, -up, reach, supportHits, true);
        return below && IsStandableNormal(below.closest.normal);
    };

    const Vector3 standingPlace = start - up * (top.distance - CollisionOffset);
    if (CollectSolidOverlaps(standingPlace, rotation, probedColliders) > 0)
        return false;
    if (!stableBelow(top.point + up * ProbeRise - innerDir * ProbeSideways, StepHeightLimit + ProbeRise))
        return false;
    const float rise = StepHeightLimit - top.distance;
    if (SweepCapsuleSolid(position, rotation, up, rise, supportHits))
        return false;

    // A step is climbed from the ground: there must be some under the character, or just in front of the edge.
    return SkipStepSupportProbes ||
           stableBelow(position + Vector3::Project(standingPlace - position, up), StepHeightLimit) ||
           stableBelow(top.point + innerDir * ProbeSideways, StepHeightLimit);
}

}  // namespace cw
