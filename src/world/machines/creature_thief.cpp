/*
 * Runs each hunt between a timed routine and the frame update. The routine picks a creature when
 * the thief is idle, Update steers the agent to it or to the station, and the trigger turns a
 * touched creature into a carried one. Arriving with a catch sets the station's ready flag, which
 * holds back the routine's next pick until it is cleared.
 */
#include "world/machines/creature_thief.h"

#include "core/save/save_attributes.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/machines/loadable_station.h"

namespace cw {
namespace {

constexpr float RestSeconds = 5;
constexpr float HomeReach = 2;

}  // namespace

void CreatureThief::Describe(Schema<CreatureThief>& schema)
{
    schema.Field("carriedVisual", &CreatureThief::carriedVisual);
    schema.Field("maxSpeed", &CreatureThief::maxSpeed);
    schema.Field("minSpeed", &CreatureThief::minSpeed);
    schema.Field("home", &CreatureThief::home);
    schema.Field("carrying", &CreatureThief::carrying, SaveFieldAttribute{}, SaveCallbackAttribute{"ShowCatch"});
    schema.Action("PickTarget", &CreatureThief::PickTarget);
    schema.Action("ShowCatch", &CreatureThief::ShowCatch);
}

void CreatureThief::PickTarget()
{
    // Cleared before the registry is checked, so the station loses its flag even when no target
    // can be picked.
    if (home)
        home->ready = false;
    if (!registry || registry->Creatures.empty())
        return;
    // The upper bound is exclusive: with 4 creatures the index runs from 0 to 3.
    targetIndex = Random::Range(0, static_cast<int>(registry->Creatures.size()));
    target = registry->Creatures[targetIndex];
    if (target)
        target->Claimed = true;
    Log::Info("{} goes hunting", DebugName());
}

void CreatureThief::Start()
{
    agent = GetComponent<NavMeshAgent>();
    if (!agent || !home) {
        Log::Error("{} needs an agent and a station", DebugName());
        return;
    }
    agent->speed = static_cast<float>(Random::Range(minSpeed, maxSpeed));
    registry = WorldRegistry::Instance();
    StartRoutine(CreatureThiefWaitRoutine());
}

void CreatureThief::Update()
{
    if (!agent || !home)
        return;
    const Vector3 station = home->transform->Position();
    // Nothing here clears target, so the agent turns for home only when that reference tests as
    // empty.
    agent->SetDestination(target ? target->transform->Position() : station);
    if (IsCarrying() && Vector3::Distance(transform->Position(), station) < HomeReach) {
        home->ready = true;
        SetCarrying(false);
    }
}

void CreatureThief::OnTriggerEnter(Collider& other)
{
    if (const auto creature = other.GetComponent<WanderingCreature>(); creature && creature->Take())
        SetCarrying(true);
}

void CreatureThief::SetCarrying(bool value)
{
    // IsCarrying reads the visual, not this field, so the two must change together.
    carrying = value;
    ShowCatch();
}

Routine CreatureThief::CreatureThiefWaitRoutine()
{
    // It keeps asking: a hunt that ends with nothing to collect would otherwise have been its last.
    while (home) {
        co_await WaitForSeconds{RestSeconds};
        // Home is tested again because it may have gone during the wait.
        if (!target && !IsCarrying() && home && !home->ready)
            PickTarget();
    }
}

}  // namespace cw
