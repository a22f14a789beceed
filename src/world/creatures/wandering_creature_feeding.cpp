/*
 * Runs one critter's feeding. Feed keeps a food target for as long as it is edible, otherwise it
 * ends the meal and FindFood picks another. Approach then steers towards the target and, once in
 * reach, hands over to Bite at fixed intervals. The calls share foodTarget, eating and
 * nextBiteTime, so a meal carries on from one call to the next.
 */
#include "world/creatures/wandering_creature.h"

#include "platform/math/random.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/physics.h"
#include "world/creatures/damageable.h"
#include "world/creatures/world_registry.h"

namespace cw {
namespace {

constexpr float WanderStoppingDistance = 0.5f;
constexpr float FoodStoppingDistance = 2;
/// A critter that is eating goes on until the food is this many times its reach away.
constexpr float LetGoFactor = 1.5f;
constexpr float BiteDamage = 5;
constexpr float BiteInterval = 0.5f;

}  // namespace

bool WanderingCreature::IsEdible(const Ref<Damageable>& food)
{
    return food && food->Health > 0 && !food->IsDead();
}

void WanderingCreature::Feed()
{
    const auto registry = WorldRegistry::Instance();
    if (!registry || std::ranges::none_of(registry->Damageables, IsEdible)) {
        if (eating)
            StopEating();
        foodTarget = nullptr;
        return;
    }
    if (!IsEdible(foodTarget)) {
        StopEating();
        FindFood();
    }
    if (foodTarget)
        Approach();
}

void WanderingCreature::FindFood()
{
    std::vector<Ref<Damageable>> choices;
    // The buffer holds 20 colliders, so no more than that are looked at. An object with two
    // colliders in range enters the choices twice and is likelier to be picked.
    const int count = Physics::OverlapSphereNonAlloc(transform->Position(), searchRadius, overlapHits, {foodLayers});
    for (const Ref<Collider>& collider : std::span(overlapHits).first(count)) {
        if (const auto food = collider->GetComponent<Damageable>(); IsEdible(food))
            choices.push_back(food);
    }
    if (choices.empty()) {
        // Nothing edible was in range, so the whole registry is searched. The instance is used
        // unchecked, because Feed returns before this when there is none.
        auto& everywhere = WorldRegistry::Instance()->Damageables;
        RemoveDead(everywhere);
        std::ranges::copy_if(everywhere, std::back_inserter(choices), IsEdible);
    }
    foodTarget = choices.empty() ? nullptr : choices[Random::Range(0, static_cast<int>(choices.size()))];
}

void WanderingCreature::Approach()
{
    const Vector3 food = foodTarget->transform->Position();
    const float distance = Vector3::Distance(transform->Position(), food);
    // With a reach of 2.5 m, eating starts at 2.5 m and ends beyond 3.75 m. In between the state
    // stays as it was, so small movements don't make it flicker.
    if (distance > eatRange) {
        if (distance > eatRange * LetGoFactor)
            eating = false;
    } else if (!eating) {
        eating = true;
        // The bite is due at once, but it falls on the next call, since this branch excludes the
        // one that bites.
        nextBiteTime = Time::Now();
    } else if (Time::Now() >= nextBiteTime) {
        Bite();
    }
    if (agent) {
        // This must stay below eatRange: at 2 m against 2.5 m, the agent comes within reach before
        // it halts.
        agent->stoppingDistance = FoodStoppingDistance;
        agent->isStopped = eating;
        agent->SetDestination(food);
    }
}

void WanderingCreature::Bite()
{
    // Counted from this bite and not from when it was due, so a late call costs time instead of
    // causing a burst.
    nextBiteTime = Time::Now() + BiteInterval;
    foodTarget->TakeDamage(BiteDamage * biteMultiplier);
}

void WanderingCreature::StopEating()
{
    eating = false;
    if (agent) {
        agent->isStopped = false;
        agent->stoppingDistance = WanderStoppingDistance;
    }
}

}  // namespace cw
