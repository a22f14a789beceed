/*
 * Casts a ray along the view, and on a hit draws a line from the hold point to the hit, whose far
 * end is then reeled in update by update. A creature hit before it is gone dies at once, and an
 * instance of CatchPrefab, if set, rides the far end back and afterwards stays at the hold point.
 * beamActive blocks a second shot and decides whether UpdateBeam or UpdateHeldObject moves that
 * instance.
 */
#include "player/flyer/fly_camera_controller.h"

#include "platform/assets/resources.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/rendering/line_renderer.h"
#include "platform/rendering/material.h"
#include "world/creatures/wandering_creature.h"

namespace cw {

namespace {

/// Metres from its start at which the beam counts as reeled in.
constexpr float ReeledInDistance = 0.1f;

}  // namespace

void FlyCameraController::FireBeam()
{
    if (!ViewTransform || beamActive || heldObject)
        return;
    beamStart = HoldPoint();
    const auto hit =
        Physics::Raycast(ViewTransform->Position(), ViewTransform->Forward(), Mathf::Infinity, {BeamLayers});
    Log::Info("The beam hit {}", hit ? hit->collider->Name() : "nothing");
    if (!hit)
        return;
    // Set before Catch runs, because Hold places the new object at beamEnd.
    beamEnd = hit->point;
    SetBeamActive(true);
    DrawBeam();
    if (const auto creature = hit->collider->GetComponent<WanderingCreature>(); creature && !creature->IsGone())
        Catch(*creature);
}

void FlyCameraController::Catch(WanderingCreature& creature)
{
    if (CatchPrefab && !CatchLeavesRemains)
        creature.playerDeathPrefab = nullptr;
    // Both fields are written before Die, so they are in place for whatever it sets off.
    creature.killedByPlayer = true;
    creature.Die();
    if (CatchPrefab)
        Hold(beamEnd);
}

void FlyCameraController::Hold(Vector3 position)
{
    heldObject = Instantiate(CatchPrefab, position, Quaternion::Identity);
    holdingCatch = true;
    if (const auto heldBody = heldObject->GetComponent<Rigidbody>()) {
        heldBody->SetKinematic(true);
        heldBody->useGravity = false;
    }
    for (const Ref<Collider>& collider : heldObject->GetComponentsInChildren<Collider>())
        collider->SetEnabled(false);
    heldObject->transform->SetParent(transform);
}

void FlyCameraController::DropHeldObject()
{
    if (!heldObject)
        return;
    // Clearing holdingCatch along with the reference keeps RestoreCatch from bringing the dropped
    // object back.
    Destroy(std::exchange(heldObject, nullptr));
    holdingCatch = false;
    Log::Info("The flyer let go of its catch");
}

void FlyCameraController::RestoreCatch()
{
    // The flag without an object means that the object went by some way other than DropHeldObject,
    // which clears both.
    if (holdingCatch && !heldObject && CatchPrefab)
        Hold(ViewTransform ? HoldPoint() : transform->Position());
}

void FlyCameraController::UpdateBeam()
{
    if (!beamActive || !beamLine || !ViewTransform)
        return;
    beamStart = HoldPoint();
    // With ReelSpeed 20 and updates of 0.02 s the end moves 0.4 m at a time, so a 2 m beam is in
    // after five updates if the view keeps still. MoveTowards stops at the target and never
    // overshoots it.
    beamEnd = Vector3::MoveTowards(beamEnd, beamStart, Time::DeltaTime() * ReelSpeed);
    DrawBeam();
    if (heldObject)
        heldObject->transform->SetPosition(beamEnd);
    if (Vector3::Distance(beamEnd, beamStart) < ReeledInDistance)
        SetBeamActive(false);
}

void FlyCameraController::UpdateHeldObject()
{
    if (heldObject && !beamActive && ViewTransform)
        heldObject->transform->SetPosition(HoldPoint());
}

void FlyCameraController::CreateBeamLine()
{
    beamLine = GameObject::Create("Beam", transform)->AddComponent<LineRenderer>();
    beamLine->SetSharedMaterial(Resources::Load<Material>("line"));
    beamLine->startColor = beamLine->endColor = BeamColor;
    beamLine->startWidth = beamLine->endWidth = BeamWidth;
    beamLine->castShadows = beamLine->receiveShadows = false;
    beamLine->SetEnabled(false);
}

// Dereferences ViewTransform untested, so callers check it first.
Vector3 FlyCameraController::HoldPoint() const
{
    return ViewTransform->Position() + ViewTransform->TransformDirection(HoldOffset);
}

void FlyCameraController::SetBeamActive(bool active)
{
    beamActive = active;
    if (beamLine)
        beamLine->SetEnabled(active);
}

void FlyCameraController::DrawBeam() const
{
    if (beamLine)
        beamLine->positions = {beamStart, beamEnd};
}

}  // namespace cw
