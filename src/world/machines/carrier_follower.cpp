/*
 * Keeps a navigation agent walking after the player's camera and shows as many item visuals as it
 * carries. Enabling it schedules StartUp, which refreshes the load and starts a placing routine;
 * Update steers only once that routine has set placed. At most one of placing and placed is set at
 * a time.
 */
#include "world/machines/carrier_follower.h"

#include "core/save/save_attributes.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/scene/schema.h"
#include "player/camera/orbit_follow_camera.h"
#include "world/machines/item_row.h"

namespace cw {

void CarrierFollower::Describe(Schema<CarrierFollower>& schema)
{
    schema.Field("itemVisuals", &CarrierFollower::itemVisuals);
    schema.Field("stopDistance", &CarrierFollower::stopDistance);
    schema.Field("agent", &CarrierFollower::agent);
    schema.Field("sampleRadius", &CarrierFollower::sampleRadius);
    schema.Field("enableDelay", &CarrierFollower::enableDelay);
    schema.Field("Count", &CarrierFollower::count, SaveFieldAttribute{}, SaveCallbackAttribute{"RefreshVisuals"});
    schema.Action("AddItem", &CarrierFollower::AddItem);
    schema.Action("RemoveItem", &CarrierFollower::RemoveItem);
    schema.Action("RefreshVisuals", &CarrierFollower::RefreshVisuals);
    schema.Action("StartFollowing", &CarrierFollower::StartFollowing);
}

void CarrierFollower::AddItem()
{
    if (IsFull())
        return Log::Warning("{} is full", DebugName());
    ++count;
    RefreshVisuals();
}

void CarrierFollower::RemoveItem()
{
    if (IsEmpty())
        return Log::Warning("{} is empty", DebugName());
    --count;
    RefreshVisuals();
}

void CarrierFollower::RefreshVisuals()
{
    // A restored count may exceed the places there are now: 5 with three visuals becomes 3.
    count = Mathf::ClampInt(count, 0, Capacity());
    ShowFirst(itemVisuals, count);
    Log::Info("{} carries {} of {}", DebugName(), count, Capacity());
}

void CarrierFollower::StartFollowing()
{
    if (placing || placed)
        return Log::Info("{} is following already", DebugName());
    if (!agent)
        return Log::Error("{} has no agent", DebugName());
    // Set before the routine runs, so that a second call meanwhile is turned away and Update
    // leaves the agent alone.
    placing = true;
    agent->SetEnabled(true);
    StartRoutine(CarrierPlaceOnNavMeshRoutine());
}

void CarrierFollower::OnEnable()
{
    placed = false;
    if (agent)
        agent->SetEnabled(true);
    Invoke(&CarrierFollower::StartUp, enableDelay);
}

void CarrierFollower::Update()
{
    const auto camera = OrbitFollowCamera::Instance();
    // Until the start-up step there may be no mesh yet to stand on.
    if (!camera || !agent || placing || IsInvoking(&CarrierFollower::StartUp))
        return;
    if (agent->Enabled() && !agent->IsOnNavMesh()) {
        Log::Warning("{} has left the walkable ground", DebugName());
        // Must be cleared first, or StartFollowing would take it as following already and return.
        placed = false;
        StartFollowing();
    } else if (placed && agent->Enabled()) {
        FollowPlayer(camera->transform->Position());
    } else if (placed) {
        Log::Warning("{} switches its agent back on", DebugName());
        agent->SetEnabled(true);
    }
}

void CarrierFollower::OnDisable()
{
    // The routine that would clear placing is stopped here. Left set, the flag would block every
    // StartFollowing after the next enabling, as OnEnable resets only placed.
    placed = placing = false;
    CancelInvoke();
    StopAllRoutines();
}

void CarrierFollower::StartUp()
{
    RefreshVisuals();
    if (!placing && !placed)
        StartFollowing();
}

void CarrierFollower::FollowPlayer(Vector3 eye)
{
    // Written on every call, so the agent sets off again by itself once the player is far enough
    // away.
    agent->isStopped = Vector3::Distance(transform->Position(), eye) < stopDistance;
    if (!agent->isStopped)
        agent->SetDestination(eye);
}

Routine CarrierFollower::CarrierPlaceOnNavMeshRoutine()
{
    co_await NextFrame{};
    if (!agent->IsOnNavMesh()) {
        if (const auto ground = NavMesh::SamplePosition(transform->Position(), sampleRadius)) {
            // The agent is off while the transform is moved and comes on a frame later at the new
            // spot; a further frame passes before FinishPlacing reads IsOnNavMesh.
            agent->SetEnabled(false);
            transform->SetPosition(*ground);
            co_await NextFrame{};
            agent->SetEnabled(true);
            co_await NextFrame{};
        }
    }
    FinishPlacing();
}

void CarrierFollower::FinishPlacing()
{
    placing = false;
    placed = agent->IsOnNavMesh();
    if (placed)
        return Log::Info("{} follows the player", DebugName());
    Log::Error("{} finds no walkable ground within {} m", DebugName(), sampleRadius);
    // With the agent off and placed false no branch of Update acts, so a failed search is not
    // repeated every frame. Another StartFollowing or a new enabling tries again.
    agent->SetEnabled(false);
}

}  // namespace cw
