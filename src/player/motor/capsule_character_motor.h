#pragma once

#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "player/motor/motor_callbacks.h"

#include <array>

namespace cw {

/// A kinematic character body: a capsule that physics never moves, and that finds its own way by queries. It slides
/// along walls, climbs steps, keeps to the ground, rides platforms and pushes bodies; where to go is up to its Client.
///
/// MotorSimulationScheduler steps it. The transform shows an interpolated pose, so move the character with Teleport,
/// never through the transform. Lengths are metres, angles degrees, and "up" is the character's own.
///
/// The code is in one file per concern: motor_queries, motor_grounding, motor_surfaces, motor_movement, motor_bodies.
class CapsuleCharacterMotor : public Behaviour {
public:
    /// The gap kept between the capsule and every surface.
    static constexpr float CollisionOffset = 0.01f;
    /// Most hits, overlaps and contacts seen at once; further ones are ignored.
    static constexpr int BufferSize = 16;
    static constexpr Vector3 LocalUp{0, 1, 0}, LocalForward{0, 0, 1}, LocalRight{1, 0, 0}, ZeroVector{};

    Ref<CapsuleCollider> Capsule;  ///< Always the one on this object.
    /// Once awake, change these three through ResizeCapsule.
    float CapsuleRadius = 0.5f;
    float CapsuleHeight = 2;
    float CapsuleCentreHeight = 1;
    Ref<PhysicMaterial> CapsuleMaterial;

    float ExtraGroundProbeDistance = 0;
    float MaxStableSlope = 60;
    LayerMask StandableLayers = LayerMask::Everything;
    bool ReportEndOfStepOverlaps = false;

    StepClimbMode StepClimbing = StepClimbMode::Standard;
    float StepHeightLimit = 0.5f;
    bool SkipStepSupportProbes = false;  ///< Climbs steps even without stable ground in front of them.
    float MinStepDepth = 0.1f;

    bool LedgeHandling = true;
    float MaxLedgeOverhang = 0.5f;    ///< How far the capsule's axis may be beyond an edge and still stand.
    float MaxLedgeSnapSpeed = 0;      ///< At this speed or more towards a drop, it leaves the ground.
    float MaxGroundNormalBend = 180;  ///< Over a sharper crest it leaves the ground.

    bool BodyInteraction = true;  ///< Riding and pushing rigid bodies.
    BodyPushMode PushMode = BodyPushMode::Blocking;
    float PushMass = 1;
    bool KeepMomentumOnCarrierChange = true;

    bool PlanarConstraint = false;
    Vector3 PlanarConstraintNormal{0, 0, 1};

    int MaxMoveIterations = 5;
    int MaxDepenetrationIterations = 1;
    bool CheckMoveStartOverlaps = true;
    bool ZeroVelocityOnIterationLimit = true;
    bool DropRemainingMoveOnIterationLimit = true;

    /// Set by the client itself. Without one the motor logs an error, once, and stays put.
    Ref<IMotorCallbacks> Client;
    /// The character's own velocity, on top of its carrier's.
    Vector3 MoveVelocity;
    /// While set, this body carries the character whatever it stands on.
    Ref<Rigidbody> CarrierBodyOverride;
    /// Where the shown pose blends from.
    Vector3 InterpolationFromPosition;
    Quaternion InterpolationFromRotation;

    static void Describe(Schema<CapsuleCharacterMotor>& schema);

    Ref<Transform> CachedTransform() const { return transform; }
    Vector3 SimPosition() const { return simPosition; }
    Quaternion SimRotation() const { return simRotation; }
    /// These two are for the client, from inside a step.
    void SetSimPosition(Vector3 position) { simPosition = position; }
    void SetSimRotation(Quaternion rotation);
    Vector3 UpAxis() const { return upAxis; }
    Vector3 ForwardAxis() const { return forwardAxis; }
    Vector3 RightAxis() const { return rightAxis; }
    Vector3 StepStartPosition() const { return stepStartPosition; }
    Quaternion StepStartRotation() const { return stepStartRotation; }

    Vector3 Velocity() const { return MoveVelocity + carriedVelocity; }
    Vector3 CarriedVelocity() const { return carriedVelocity; }
    Ref<Rigidbody> CarrierBody() const { return carrierBody; }
    const GroundContactReport& GroundContact() const { return groundContact; }
    const GroundContactSnapshot& PreviousGroundContact() const { return previousGroundContact; }
    /// What the capsule was pushed out of in this step.
    std::span<const OverlapContact> OverlapContacts() const { return std::span(overlapContacts).first(overlapCount); }
    int OverlapCount() const { return overlapCount; }
    /// The layers that collided with the motor's own when it woke.
    LayerMask CollisionLayers() const { return collisionLayers; }

    Vector3 CapsuleCentreLocal() const { return LocalUp * CapsuleCentreHeight; }
    Vector3 CapsuleBottomLocal() const { return LocalUp * (CapsuleCentreHeight - CapsuleHeight / 2); }
    Vector3 CapsuleTopLocal() const { return LocalUp * (CapsuleCentreHeight + CapsuleHeight / 2); }
    Vector3 BottomSphereCentreLocal() const { return CapsuleBottomLocal() + LocalUp * CapsuleRadius; }
    Vector3 TopSphereCentreLocal() const { return CapsuleTopLocal() - LocalUp * CapsuleRadius; }

    /// Brings the settings into range and shapes the collider. Throws when the object has no CapsuleCollider.
    void ValidateSetup();
    void ResizeCapsule(float radius, float height, float yOffset);
    /// Makes the collider a trigger, or not.
    void SetCapsuleSolid(bool solid) { Capsule->SetTrigger(!solid); }
    void EnableMoveCollisions(bool on) { moveCollisions = on; }
    void EnableGroundProbing(bool on) { groundProbing = on; }
    void DestroyWithCapsule();

    /// These keep the velocity. With `bypassInterpolation` the new pose shows at once instead of gliding there.
    void Teleport(Vector3 position, Quaternion rotation, bool bypassInterpolation = true);
    void WarpPosition(Vector3 position, bool bypassInterpolation = true);
    void WarpRotation(Quaternion rotation, bool bypassInterpolation = true);
    /// Moves there at the start of the next step, as far as obstacles allow.
    void QueueMoveTo(Vector3 position) { queuedMovePosition = position; }
    /// Wins over the client's rotation in the next step.
    void QueueRotateTo(Quaternion rotation) { queuedRotation = rotation; }
    MotorState CaptureState() const;
    void RestoreState(const MotorState& state, bool bypassInterpolation = true);

    /// Lets go of the ground for at least the next step, so that a jump is not snapped back.
    void SuspendGrounding(float seconds);
    bool IsGroundingSuspended() const { return groundingSuspended || groundingSuspendTimer > 0; }

    /// The unit direction along the surface that keeps the heading of `direction` about up.
    Vector3 TangentOnSurface(Vector3 direction, Vector3 surfaceNormal) const;
    /// The same with the length kept.
    Vector3 LayOnSurface(Vector3 velocity, Vector3 surfaceNormal) const;
    bool IsStandableNormal(Vector3 normal) const { return Vector3::Angle(upAxis, normal) <= MaxStableSlope; }
    /// Zero when `dt` is 0 or less.
    static Vector3 VelocityForDisplacement(Vector3 displacement, float dt);
    static Vector3 VelocityToReach(Vector3 from, Vector3 to, float dt);
    /// Zeroes each component that is positive in only one of the two vectors.
    static void ZeroOpposingAxes(Vector3& value, Vector3 reference);

    /// Whether the collider is in this motor's way.
    bool IsSolidCollider(const Collider& collider) const;
    /// These place the capsule, grown by `inflate`, at any pose. They leave out the motor's own collider only.
    int OverlapAt(Vector3 position, Quaternion rotation, std::span<Ref<Collider>> results, QueryFilter filter,
                  float inflate = 0) const;
    MotorCast CastAt(Vector3 position, Quaternion rotation, Vector3 direction, float distance,
                     std::span<RaycastHit> results, QueryFilter filter, float inflate = 0) const;
    /// These see only what is in the motor's way. Directions are of unit length.
    int CollectSolidOverlaps(Vector3 position, Quaternion rotation, std::span<Ref<Collider>> results, float inflate = 0,
                             bool stableLayersOnly = false) const;
    MotorCast RaycastSolid(Vector3 origin, Vector3 direction, float distance, std::span<RaycastHit> results,
                           bool stableLayersOnly = false) const;
    MotorCast SweepCapsuleSolid(Vector3 position, Quaternion rotation, Vector3 direction, float distance,
                                std::span<RaycastHit> results, float inflate = 0, bool stableLayersOnly = false) const;

    /// The collider's body if that is dynamic or a platform.
    static Ref<Rigidbody> GetMovingBody(const Collider& collider);
    /// How the body's material at `point` moves over the next `dt` seconds.
    static BodyVelocity BodyVelocityAtPoint(const Rigidbody& body, Vector3 point, float dt);
    /// `normal` points from the body to the character; `ratio` is the character's share of their joint mass.
    static ImpactSplit SplitImpactVelocity(Vector3 normal, Vector3 characterVelocity, Vector3 bodyVelocity,
                                           float ratio);

    /// The two halves of a step. Platforms move in between.
    void StepGroundingPhase(float dt);
    void StepMovementPhase(float dt);

protected:
    /// How a hit bends the velocity.
    virtual void ProjectVelocityOnObstruction(Vector3& velocity, Vector3 obstructionNormal, bool stableOnHit);
    /// Follows each push in BodyPushMode::Hooked.
    virtual void OnBodyHitResolved(Vector3& /*velocity*/, const BodyHitRecord& /*hit*/, float /*dt*/) {}

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// How far past a contact a step's top is looked for.
    static constexpr float StepReach = 3 * CollisionOffset;

    struct PlacedCapsule;
    struct Sweep;
    struct Overlap {
        Ref<Collider> collider;
        Penetration penetration;
    };

    bool HasClient();
    bool IsGrounded() const { return groundContact.StableGround && !IsGroundingSuspended(); }

    // motor_queries.cpp
    PlacedCapsule PlaceCapsule(Vector3 position, Quaternion rotation, float inflate) const;
    QueryFilter SolidFilter(bool stableLayersOnly) const;
    bool PassesBodyAndClientFilter(const Collider& collider) const;
    MotorCast KeepSolidHits(std::span<RaycastHit> hits) const;
    std::optional<RaycastHit> GroundSweep(Vector3 position, Quaternion rotation, Vector3 direction, float distance);
    std::span<const Ref<Collider>> SolidOverlapsAt(Vector3 position, float inflate = 0);
    std::optional<Penetration> PenetrationAt(Vector3 position, const Collider& other) const;
    std::optional<Overlap> FirstPenetration(std::span<const Ref<Collider>> colliders, bool skipMovingBodies) const;

    // motor_grounding.cpp
    void BeginStep(float dt);
    void ApplyQueuedMove(float dt);
    void LeaveStaticOverlaps();
    void RecordOverlap(Vector3 normal, Ref<Collider> collider);
    void ProbeGround();
    float GroundProbeDistance() const;
    void SenseGround(Vector3& position, Quaternion rotation, float distance, GroundContactReport& report);

    // motor_surfaces.cpp
    SurfaceStabilityReport EvaluateSurface(const RaycastHit& hit, Vector3 atPosition, Quaternion atRotation,
                                           Vector3 velocity);
    bool ProbeLedgeSides(Vector3 hitPoint, Vector3 up, Vector3 innerDir, SurfaceStabilityReport& report);
    bool PassesLedgeAndBendChecks(const SurfaceStabilityReport& report, Vector3 velocity) const;
    Ref<Collider> ProbeForStep(Vector3 position, Quaternion rotation, Vector3 hitPoint, Vector3 innerDir);
    Ref<Collider> ValidateStepCandidates(int count, Vector3 position, Quaternion rotation, Vector3 innerDir,
                                         Vector3 start);
    bool IsClimbable(const RaycastHit& top, Vector3 position, Quaternion rotation, Vector3 innerDir, Vector3 start);

    // motor_movement.cpp
    Vector3 Constrained(Vector3 motion) const;
    bool SweepMove(Vector3& velocity, float dt);
    std::optional<RaycastHit> FindStartOverlap(const Sweep& sweep);
    std::optional<RaycastHit> FindNextHit(const Sweep& sweep);
    void MeetObstacle(Sweep& sweep, const RaycastHit& hit);
    bool TryStepUp(Sweep& sweep, Vector3 hitNormal, const SurfaceStabilityReport& report);
    void ResolveHitVelocity(Sweep& sweep, Vector3 obstructionNormal, bool stableOnHit);
    void DeflectOffUnstable(Sweep& sweep, Vector3 obstructionNormal);
    Vector3 ObstructionNormalFor(Vector3 normal, bool stableOnHit) const;

    // motor_bodies.cpp
    void UpdateCarrier(float dt);
    Ref<Rigidbody> ChooseCarrier() const;
    void RideCarrier(float dt);
    void ReseatOnCarrier();
    void LeaveAllOverlaps();
    void RecordBodyHit(const BodyHitRecord& hit);
    void PushRigidbodies(Vector3& velocity, float dt);

    Vector3 simPosition;
    Quaternion simRotation;
    Vector3 upAxis = LocalUp, forwardAxis = LocalForward, rightAxis = LocalRight;
    Vector3 stepStartPosition;
    Quaternion stepStartRotation;
    std::optional<Vector3> queuedMovePosition;
    std::optional<Quaternion> queuedRotation;

    LayerMask collisionLayers = LayerMask::Everything;
    bool moveCollisions = true;
    bool groundProbing = true;
    bool missingClientLogged = false;

    GroundContactReport groundContact;
    GroundContactSnapshot previousGroundContact;
    bool stableHitDuringMove = false;
    bool groundingSuspended = false;
    float groundingSuspendTimer = 0;

    Ref<Rigidbody> carrierBody, previousCarrierBody;
    Vector3 carriedVelocity;
    bool ridingCarrier = false;  ///< Only while the carrier's own displacement is swept.

    int overlapCount = 0;
    int bodyHitCount = 0;
    std::vector<Ref<Rigidbody>> pushedBodies;
    std::array<OverlapContact, BufferSize> overlapContacts;
    std::array<BodyHitRecord, BufferSize> bodyHits;

    // Scratch for queries, shared so that it stays in the cache through a crowd: motors step one at a time.
    // EvaluateSurface overwrites all three, so copy a hit before calling it.
    static inline std::array<Ref<Collider>, BufferSize> probedColliders;
    static inline std::array<RaycastHit, BufferSize> sweepHits;
    static inline std::array<RaycastHit, BufferSize> supportHits;
};

}  // namespace cw
