/*
 * Runs a critter's life from frame to frame. Update first settles death, then follows the change
 * of day and night, animates the walk, refreshes the multipliers and sets the speed; at night it
 * feeds, and by day it wanders to random spots on the NavMesh or back home. A click of a loaded
 * gun by day sends it running for a while. It ends through Take, which succeeds once, and Die
 * builds on that to leave remains and a sound. The walk shows either by switching two pose objects
 * or, where they match closely enough, by moving the parts of the first.
 */
#include "world/creatures/wandering_creature.h"

#include "core/events/lifecycle_events.h"
#include "core/props/blinkers.h"
#include "interaction/weapons/gun.h"
#include "platform/audio/audio_source.h"
#include "platform/input/input.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/schema.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

/// As acceleration and turning speed: critters start and turn on the spot.
constexpr float Instantly = 99999;
constexpr float RegistrationDelay = 0.1f;
constexpr float MultiplierRefreshInterval = 1;
constexpr float NightBonusPerFood = 0.01f;

constexpr float ShortestWander = 2;
constexpr float LongestWander = 20;
constexpr float WanderIntervalAfterRun = 10;
constexpr float WanderIntervalWhenStartled = 0.4f;
constexpr float WanderIntervalWhileRunning = 0.5f;
constexpr float RunSpeedFactor = 3;
// Running triples the speed but swaps the poses six times as often: a frameTime of 0.3 s becomes
// 0.05 s.
constexpr float RunStepFactor = 6;

bool LoadedGunIsClicked()
{
    const auto gun = Gun::Instance();
    // GetMouseButtonDown holds only in the frame of the press, so holding the button down does not
    // startle them again.
    return gun && gun->gameObject->ActiveInHierarchy() && gun->MagazineAmmo() > 0 && Input::GetMouseButtonDown(0);
}

/// Whether the two parts of the walk poses differ only in their places.
bool LookAlike(const Transform& part, const Transform& other)
{
    const Ref<MeshRenderer> drawn = part.GetComponent<MeshRenderer>(), otherDrawn = other.GetComponent<MeshRenderer>();
    return part.gameObject->Name() == other.gameObject->Name() &&
           part.gameObject->Layer() == other.gameObject->Layer() && part.LocalScale() == other.LocalScale() && drawn &&
           otherDrawn && drawn->Enabled() == otherDrawn->Enabled() && drawn->mesh == otherDrawn->mesh &&
           drawn->SharedMaterials() == otherDrawn->SharedMaterials() && drawn->castShadows == otherDrawn->castShadows &&
           drawn->receiveShadows == otherDrawn->receiveShadows;
}

/// Whether the parts of one pose, in the places of the other's, stand where the other's would.
bool PlacedAlike(const Transform& pose, const Transform& other)
{
    return pose.Parent() == other.Parent() && pose.LocalPosition() == other.LocalPosition() &&
           pose.LocalRotation() == other.LocalRotation() && pose.LocalScale() == other.LocalScale();
}

}  // namespace

void WanderingCreature::Describe(Schema<WanderingCreature>& schema)
{
    schema.Field("agent", &WanderingCreature::agent);
    schema.Field("spawnerMarker", &WanderingCreature::spawnerMarker);
    schema.Field("minSpeed", &WanderingCreature::minSpeed);
    schema.Field("maxSpeed", &WanderingCreature::maxSpeed);
    schema.Field("walkFrameA", &WanderingCreature::walkFrameA);
    schema.Field("walkFrameB", &WanderingCreature::walkFrameB);
    schema.Field("deadVisual", &WanderingCreature::deadVisual);
    schema.Field("wanderInterval", &WanderingCreature::wanderInterval);
    schema.Field("frameTime", &WanderingCreature::frameTime);
    schema.Field("runDuration", &WanderingCreature::runDuration);
    schema.Field("eatRange", &WanderingCreature::eatRange);
    schema.Field("idleDistance", &WanderingCreature::idleDistance);
    schema.Field("isProtected", &WanderingCreature::isProtected);
    schema.Field("home", &WanderingCreature::home);
    schema.Field("Health", &WanderingCreature::Health);
    schema.Field("goHome", &WanderingCreature::goHome);
    schema.Field("emissionMaterial", &WanderingCreature::emissionMaterial);
    schema.Field("flashObject", &WanderingCreature::flashObject);
    schema.Field("deathPrefab", &WanderingCreature::deathPrefab);
    schema.Field("playerDeathPrefab", &WanderingCreature::playerDeathPrefab);
    schema.Field("audioSource", &WanderingCreature::audioSource);
    schema.Field("deathClip", &WanderingCreature::deathClip);
    schema.Field("searchRadius", &WanderingCreature::searchRadius);
    schema.Field("foodLayers", &WanderingCreature::foodLayers);
    schema.Action("TakeDamage", &WanderingCreature::TakeDamage);
    schema.Action("Die", &WanderingCreature::Die);
    schema.Action("StopFeedingAndRun", &WanderingCreature::StopFeedingAndRun);
}

void WanderingCreature::Start()
{
    if (agent) {
        agent->angularSpeed = agent->acceleration = Instantly;
        // Kept apart from the agent's speed, which UpdateSpeed overwrites every frame.
        baseSpeed = agent->speed = Random::Range(minSpeed, maxSpeed);
    }
    StopEating();
    // Running shortens frameTime, and this is the value it goes back to.
    baseFrameTime = frameTime;

    if (!DayNightCycle::Instance())
        Log::Warning("{} will stand still: the scene has no day and night cycle", gameObject->Path());
    lastIsNight = DayNightCycle::IsNightNow();
    // The glow is shared by every critter, and those that last set it may all be gone since the phase changed.
    emissionOn = lastIsNight;
    if (emissionMaterial)
        emissionMaterial->SetKeyword(Material::EmissionKeyword, emissionOn);
    // Those spawned together should not all set off together.
    if (!lastIsNight)
        wanderTimer = Random::Range(0.0f, wanderInterval);
    RefreshMultipliers();
    PrepareWalkParts();
    initialised = true;
    StartRoutine(CreatureRegisterRoutine());
}

Routine WanderingCreature::CreatureRegisterRoutine()
{
    co_await WaitForSeconds{RegistrationDelay};
    // Protected critters stay out of the registry; LeaveRegistry then finds nothing to erase.
    if (isProtected || gone)
        co_return;
    if (const auto registry = WorldRegistry::Instance())
        registry->Creatures.emplace_back(this);
}

void WanderingCreature::OnDisable()
{
    StopAllRoutines();
    LeaveRegistry();
    PutWalkPartsInFirstPose();
}

void WanderingCreature::LeaveRegistry() const
{
    if (const auto registry = WorldRegistry::Instance())
        std::erase(registry->Creatures, this);
}

void WanderingCreature::Update()
{
    if (!initialised || gone)
        return;
    // Death is noticed here rather than in TakeDamage, so several hits between two updates still
    // make one death.
    if (Health <= 0)
        return Die();

    const bool isNight = DayNightCycle::IsNightNow();
    FollowPhase(isNight);
    if (!isNight && LoadedGunIsClicked())
        StopFeedingAndRun();
    if (Health >= 1)
        AnimateWalk();
    multiplierTimer += Time::DeltaTime();
    // The refresh goes through every registered Damageable, so it runs once per interval and not
    // in each frame. It comes before UpdateSpeed, which uses the new value in the same frame.
    if (multiplierTimer >= MultiplierRefreshInterval) {
        RefreshMultipliers();
        multiplierTimer = 0;
    }
    if (isNight)
        Feed();
    UpdateSpeed();

    // The wander timer stands still at night and during a meal, and goes on from where it stopped.
    if (isNight || eating || !DayNightCycle::Instance())
        return;
    wanderTimer += Time::DeltaTime();
    if (wanderTimer >= wanderInterval) {
        Wander();
        wanderTimer = 0;
    }
}

void WanderingCreature::FollowPhase(bool isNight)
{
    // The exchange yields the previous phase, so this block runs only in the frame in which day
    // and night change over.
    if (std::exchange(lastIsNight, isNight) != isNight) {
        if (eating)
            StopEating();
        // A target picked in one night is not carried over into the next.
        if (!isNight)
            foodTarget = nullptr;
    }
    if (emissionMaterial && std::exchange(emissionOn, isNight) != isNight)
        emissionMaterial->SetKeyword(Material::EmissionKeyword, isNight);
}

void WanderingCreature::AnimateWalk()
{
    frameTimer += Time::DeltaTime();
    const bool arrived = agent && Vector3::Distance(transform->Position(), agent->Destination()) <= idleDistance;
    // On arrival the first pose is shown once, and then neither branch runs until the destination
    // is out of idleDistance again. A critter at rest thus does not walk on the spot.
    if (std::exchange(standing, arrived) != arrived && arrived) {
        ShowWalkPose(false);
    } else if (!arrived && frameTimer >= frameTime) {
        frameTimer = 0;
        // The argument asks for the pose that is not showing. When the objects themselves are
        // switched, the first one being active tells which that is; when parts are moved, the flag
        // does, since the first object stays active throughout.
        if (walkFrameA && walkFrameB)
            ShowWalkPose(walkParts.empty() ? walkFrameA->ActiveInHierarchy() : !showsSecondPose);
    }
}

// Decides whether the walk can be shown by moving parts. Every early return leaves walkParts
// empty, and that is what tells ShowWalkPose and AnimateWalk to switch the two objects instead.
void WanderingCreature::PrepareWalkParts()
{
    // The first pose must be the one showing, to agree with showsSecondPose, which is false until
    // the first move.
    if (!walkFrameA || !walkFrameB || !walkFrameA->ActiveSelf() || walkFrameB->ActiveSelf())
        return;
    const Ref<Transform> first = walkFrameA->transform, second = walkFrameB->transform;
    // Parts are paired by child index, so both poses need the same number of them, and at least
    // one, since an empty list means the other method.
    if (first->ChildCount() == 0 || first->ChildCount() != second->ChildCount() || !PlacedAlike(*first, *second))
        return;
    // Moving parts stands in for switching the poses only if nothing else in them would notice the switch.
    const auto onlyEvents = [](const Ref<GameObject>& pose) {
        const auto behaviours = pose->GetComponents<Behaviour>();
        // A pose without behaviours passes as well, because all_of holds for an empty range.
        return std::ranges::all_of(
            behaviours, [](const Ref<Behaviour>& each) { return static_cast<bool>(each.As<LifecycleEvents>()); });
    };
    const auto onlyDrawn = [](const Ref<Transform>& part) {
        const auto behaviours = part->gameObject->GetComponents<Behaviour>();
        return part->ChildCount() == 0 && part->gameObject->ActiveSelf() &&
               std::ranges::all_of(behaviours,
                                   [](const Ref<Behaviour>& each) { return static_cast<bool>(each.As<Renderer>()); });
    };
    // The second pose is never switched on, so it would never start.
    const Ref<LifecycleEvents> secondEvents = walkFrameB->GetComponent<LifecycleEvents>();
    if (!onlyEvents(walkFrameA) || !onlyEvents(walkFrameB) || (secondEvents && secondEvents->onStart.HasListeners()))
        return;
    // Gathered in a local list, so that a mismatch at a later child leaves walkParts empty rather
    // than half filled.
    std::vector<WalkPart> parts;
    for (int i = 0; i < first->ChildCount(); ++i) {
        const Ref<Transform> part = first->Child(i), place = second->Child(i);
        if (!onlyDrawn(part) || !onlyDrawn(place) || !LookAlike(*part, *place))
            return;
        // Index 0 holds the first pose's place and index 1 the second's, the numbers that
        // PlaceWalkParts takes.
        parts.push_back(
            {part, {part->LocalPosition(), place->LocalPosition()}, {part->LocalRotation(), place->LocalRotation()}});
    }
    walkParts = std::move(parts);
    walkPoseEvents = {walkFrameA->GetComponent<LifecycleEvents>(), secondEvents};
}

void WanderingCreature::PutWalkPartsInFirstPose()
{
    // Switched on again, the first pose says that it shows, as it always does: its parts must be in its places then.
    if (std::exchange(showsSecondPose, false))
        PlaceWalkParts(0);
}

void WanderingCreature::PlaceWalkParts(std::size_t pose)
{
    // A part that has been destroyed since is passed over, and the others still move.
    for (const WalkPart& each : walkParts)
        if (each.part) {
            each.part->SetLocalPosition(each.positions[pose]);
            each.part->SetLocalRotation(each.rotations[pose]);
        }
}

void WanderingCreature::ShowWalkPose(bool second)
{
    if (walkParts.empty()) {
        SetActive(walkFrameA, !second);
        SetActive(walkFrameB, second);
        return;
    }
    // Asking for the pose already showing moves nothing and sends no events, so listeners hear of
    // real changes only.
    if (std::exchange(showsSecondPose, second) == second)
        return;
    PlaceWalkParts(second ? 1 : 0);
    // In the order in which switching the first pose and then the second would send them.
    const Ref<LifecycleEvents>& first = walkPoseEvents[0];
    const Ref<LifecycleEvents>& other = walkPoseEvents[1];
    if (second) {
        if (first)
            first->onDisable.Invoke();
        if (other)
            other->onEnable.Invoke();
    } else {
        if (first)
            first->onEnable.Invoke();
        if (other)
            other->onDisable.Invoke();
    }
}

void WanderingCreature::RefreshMultipliers()
{
    const auto registry = WorldRegistry::Instance();
    // Without a registry nothing counts as food, and the multipliers stay at 1 even at night.
    foodCount = registry ? static_cast<int>(std::ranges::count_if(registry->Damageables, IsEdible)) : 0;
    // With 25 edible machines the night value is 1 + 0.01 * 25 = 1.25, for speed and bite alike;
    // by day it is 1 whatever the count.
    speedMultiplier = biteMultiplier =
        DayNightCycle::IsNightNow() ? 1 + NightBonusPerFood * static_cast<float>(foodCount) : 1;
}

void WanderingCreature::UpdateSpeed()
{
    // While the run lasts, the short intervals are set again each frame. In the frame in which
    // runTimer reaches runDuration, the calmer wander interval and the original frameTime take
    // over, and the timer goes back to 0 for the next run.
    if (running) {
        runTimer += Time::DeltaTime();
        running = runTimer < runDuration;
        wanderInterval = running ? WanderIntervalWhileRunning : WanderIntervalAfterRun;
        frameTime = running ? baseFrameTime / RunStepFactor : baseFrameTime;
        if (!running)
            runTimer = 0;
    }
    // Worked out from baseSpeed each time, so the factors never pile up: a base of 2 gives 6 on
    // the run and 2 again afterwards, with a multiplier of 1.
    if (agent)
        agent->speed = baseSpeed * (running ? RunSpeedFactor : 1) * speedMultiplier;
}

void WanderingCreature::Wander()
{
    if (!agent)
        return;
    // One whose nest has been taken down roams like any other, rather than stand where it was for good.
    if (goHome && home)
        return agent->SetDestination(home->Position());
    const Vector3 here = transform->Position();
    // Picks a point at most 2 to 20 m away, which may lie above or below the ground, and takes a
    // walkable spot near it. If none is found, the critter's own position becomes the destination
    // and it stays put until the next try.
    const float range = Random::Range(ShortestWander, LongestWander);
    agent->SetDestination(
        NavMesh::SamplePosition(here + Random::InsideUnitSphere() * range, LongestWander).value_or(here));
}

void WanderingCreature::StopFeedingAndRun()
{
    // Update does not wander while eating is set, so the meal has to end before the run can lead
    // anywhere.
    StopEating();
    wanderInterval = WanderIntervalWhenStartled;
    // The runTimer is left alone, so a second fright in the middle of a run does not lengthen it.
    running = true;
}

void WanderingCreature::TakeDamage(float amount)
{
    if (!isProtected)
        Health -= amount;
}

// Removes the critter without remains or sound. Only the first caller gets true; a later one
// learns that it came too late and must not count the critter again.
bool WanderingCreature::Take()
{
    if (std::exchange(gone, true))
        return false;
    // Done at once rather than left to the destruction, so that nobody who reads the registry in
    // the meantime still finds this critter.
    LeaveRegistry();
    eating = false;
    StopAllRoutines();
    Destroy(gameObject);
    return true;
}

void WanderingCreature::Die()
{
    // One that has already been taken dies no second death: no remains and no sound.
    if (!Take())
        return;
    LeaveRemains();
    if (audioSource && deathClip)
        audioSource->PlayOneShot(deathClip);
}

void WanderingCreature::LeaveRemains()
{
    // A kill by the player always takes playerDeathPrefab, even when deathPrefab is set as well.
    // If that one is empty, nothing is left behind and the flash below is skipped too.
    if (killedByPlayer || deathPrefab) {
        if (const Ref<GameObject> remains = killedByPlayer ? playerDeathPrefab : deathPrefab)
            Instantiate(remains, transform->Position(), transform->Rotation());
        return;
    }
    // Looked up only now, since the search walks the whole scene and most critters never need it.
    if (!flashObject)
        flashObject = GameObject::FindWithTag(FlashTag);
    // An object found by its tag need not carry a BriefFlash; without one there is simply no
    // flash.
    if (const auto flash = flashObject ? flashObject->GetComponent<BriefFlash>() : nullptr)
        flash->StartFlash();
    if (agent) {
        agent->isStopped = true;
        agent->speed = 0;
    }
    SetActive(deadVisual, true);
    SetActive(walkFrameA, false);
    SetActive(walkFrameB, false);
    gameObject->SetTag(std::string(DeadTag));
}

}  // namespace cw
