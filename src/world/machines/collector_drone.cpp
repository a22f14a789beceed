/*
 * Runs a state machine that fetches a critter: climb, fly to it, descend, pick up, climb again,
 * fly home and land. On each frame RunState lets the current state move the body towards
 * targetPoint, and TurnAlongFlight then turns it by the step it has really made, so their order
 * matters. HoverToPoint is the hub: after each climb, carrying decides between the way home and a
 * new target. Nothing moves in Delivered, and Relaunch leads out of it.
 */
#include "world/machines/collector_drone.h"

#include "core/save/save_attributes.h"
#include "economy/upgrades/upgrade_manager.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/scene/schema.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"

namespace cw {
namespace {

constexpr float SpeedPerLevel = 0.1f;
constexpr float ArrivalDistance = 0.1f;
/// In horizontal reaches: a critter that gets this far away during the descent has escaped.
constexpr float EscapeReaches = 2;
// In square metres: the root is about 0.032, so horizontal steps below some 3 cm in a frame do not
// turn the drone.
constexpr float LeastTurningStepSq = 0.001f;

// The ray starts 100 m above the point and so reaches 400 m below it. A hit at height 3 with a
// height of 15 gives 18; with no hit the ground counts as 0, which gives 15.
Vector3 AboveGround(Vector3 point, float height)
{
    constexpr float probeHeight = 100;
    constexpr float probeLength = 500;
    const auto ground = Physics::Raycast(point + Vector3::Up * probeHeight, Vector3::Down, probeLength);
    return point.WithY((ground ? ground->point.y : 0) + height);
}

}  // namespace

void CollectorDrone::Describe(Schema<CollectorDrone>& schema)
{
    schema.Field("body", &CollectorDrone::body);
    schema.Field("carriedVisual", &CollectorDrone::carriedVisual);
    schema.Field("deliveredVisual", &CollectorDrone::deliveredVisual);
    schema.Field("hoverHeight", &CollectorDrone::hoverHeight);
    schema.Field("flySpeed", &CollectorDrone::flySpeed);
    schema.Field("descendSpeed", &CollectorDrone::descendSpeed);
    schema.Field("turnSpeed", &CollectorDrone::turnSpeed);
    schema.Field("upgrade", &CollectorDrone::upgrade);
    schema.Field("pickupHeight", &CollectorDrone::pickupHeight);
    schema.Field("horizontalReach", &CollectorDrone::horizontalReach);
    schema.Field("verticalReach", &CollectorDrone::verticalReach);
    schema.Field("homeReach", &CollectorDrone::homeReach);
    schema.Field("retryDelay", &CollectorDrone::retryDelay);
    schema.Field("carrying", &CollectorDrone::carrying, SaveFieldAttribute{},
                 SaveCallbackAttribute{"ComeHomeWithCatch"});
    schema.Action("Relaunch", &CollectorDrone::Relaunch);
    schema.Action("ComeHomeWithCatch", &CollectorDrone::ComeHomeWithCatch);
    schema.Action("ApplyUpgrade", &CollectorDrone::ApplyUpgrade);
    schema.Action("RefreshUpgrade", &CollectorDrone::RefreshUpgrade);
}

void CollectorDrone::Relaunch()
{
    if (state != DroneState::Delivered)
        return;
    // Must be cleared before the climb ends, because HoverToPoint would otherwise send the drone
    // straight home again.
    carrying = false;
    SetActive(deliveredVisual, false);
    ClimbAbove(startPosition);
    Log::Info("{} sets out again", DebugName());
}

void CollectorDrone::ApplyUpgrade()
{
    // Both speeds scale from the configured ones, so repeated calls do not compound: a factor of
    // 1.2 turns 10 and 5 into 12 and 6.
    const float factor = UpgradeManager::Multiplier(upgrade, SpeedPerLevel);
    effectiveFlySpeed = flySpeed * factor;
    effectiveDescendSpeed = descendSpeed * factor;
}

void CollectorDrone::RefreshUpgrade()
{
    ApplyUpgrade();
    Log::Info("{} is at level {}: it flies at {:.1f} m/s (from {:.1f}) and climbs at {:.1f} (from {:.1f})", DebugName(),
              UpgradeManager::LevelOf(upgrade), effectiveFlySpeed, flySpeed, effectiveDescendSpeed, descendSpeed);
}

void CollectorDrone::Start()
{
    startPosition = transform->Position();
    if (!body)
        body = transform;
    // Without this the first frame would measure a step from the default position and turn the
    // drone by it.
    lastPosition = body->Position();
    SetActive(carriedVisual, false);
    SetActive(deliveredVisual, false);
    RefreshUpgrade();
    if (const auto upgrades = UpgradeManager::Instance())
        upgrades->onUpgradeApplied.AddListener(this, &CollectorDrone::OnUpgraded);
    // A restore may have shown the catch already, but both visuals have just been hidden, so the
    // delivered state is set up again.
    if (carrying)
        ComeHomeWithCatch();
    else
        ClimbAbove(startPosition);
}

void CollectorDrone::ComeHomeWithCatch()
{
    // A restored drone stands at home, so a critter that was on board is there for the taking.
    if (!carrying)
        return;
    state = DroneState::Delivered;
    target = nullptr;
    SetActive(carriedVisual, false);
    SetActive(deliveredVisual, true);
}

void CollectorDrone::Update()
{
    RunState();
    TurnAlongFlight();
}

void CollectorDrone::OnUpgraded(const std::string& upgradeId)
{
    if (upgrade && upgrade->id == upgradeId)
        RefreshUpgrade();
}

void CollectorDrone::RunState()
{
    switch (state) {
    case DroneState::HoverToPoint:
        return HoverToPoint();
    case DroneState::FlyToCreature:
        return FlyToCreature();
    case DroneState::Descend:
        return Descend();
    case DroneState::PickUp:
        return PickUp();
    case DroneState::FlyHome:
        return FlyHome();
    case DroneState::Land:
        return Land();
    case DroneState::Delivered:
        return;
    }
}

void CollectorDrone::HoverToPoint()
{
    SetActive(deliveredVisual, false);
    Move(effectiveDescendSpeed);
    if (!HasArrived())
        return;
    if (carrying)
        return HeadFor(AboveGround(startPosition, hoverHeight), DroneState::FlyHome);
    // If no critter is free the state changes all the same; FlyToCreature then hovers in place and
    // searches again after retryDelay.
    ChooseTarget();
    state = DroneState::FlyToCreature;
}

void CollectorDrone::FlyToCreature()
{
    // A critter that still exists but is no longer huntable is followed until the next search,
    // which clears or replaces target.
    if (!IsValidTarget(target)) {
        retryTimer += Time::DeltaTime();
        if (retryTimer >= retryDelay) {
            retryTimer = 0;
            ChooseTarget();
        }
    }
    if (!target)
        return;
    const Vector3 prey = target->transform->Position();
    targetPoint = AboveGround(prey, hoverHeight);
    Move(effectiveFlySpeed);
    if (HorizontalDistanceTo(prey) < horizontalReach)
        HeadFor(AboveGround(prey, pickupHeight), DroneState::Descend);
}

void CollectorDrone::Descend()
{
    if (!IsValidTarget(target))
        return ClimbAbove(body->Position());
    const Vector3 prey = target->transform->Position();
    targetPoint = AboveGround(prey, pickupHeight);
    Move(effectiveDescendSpeed);
    // The catch is judged by the distance in space, the escape only horizontally. With a
    // horizontalReach of 3 the descent begins below 3 m and is given up beyond 6 m, so a critter
    // near the edge does not make the drone switch to and fro.
    if (Vector3::Distance(body->Position(), prey) < verticalReach)
        state = DroneState::PickUp;
    else if (HorizontalDistanceTo(prey) > EscapeReaches * horizontalReach)
        ClimbAbove(body->Position());
}

void CollectorDrone::PickUp()
{
    // Another hunter may have got there since the last frame.
    carrying = target && target->Take();
    target = nullptr;
    SetActive(carriedVisual, carrying);
    if (carrying)
        Log::Info("{} has caught a critter", DebugName());
    // Loaded or not, it climbs first; HoverToPoint then reads carrying.
    ClimbAbove(body->Position());
}

void CollectorDrone::FlyHome()
{
    Move(effectiveFlySpeed);
    // Only the horizontal distance counts, as the drone is still at hover height. Land then makes
    // for startPosition itself, without a ray.
    if (HorizontalDistanceTo(startPosition) < homeReach)
        HeadFor(startPosition, DroneState::Land);
}

void CollectorDrone::Land()
{
    Move(effectiveDescendSpeed);
    if (!HasArrived())
        return;
    SetActive(carriedVisual, false);
    SetActive(deliveredVisual, true);
    // The flag carrying stays true here: IsDelivered needs it, and a save made now keeps the
    // catch.
    state = DroneState::Delivered;
    Log::Info("{} has delivered", DebugName());
}

void CollectorDrone::TurnAlongFlight()
{
    // The exchange yields the last frame's position and stores the present one even when the step
    // is too small to turn, so small steps do not add up. Dropping the height keeps a climb from
    // tilting the drone.
    const Vector3 step = (body->Position() - std::exchange(lastPosition, body->Position())).WithY(0);
    // This also spares LookRotation a zero direction. A turnSpeed of 5 and a frame of 0.02 s turn
    // the body by a tenth of the remaining angle.
    if (step.SqrMagnitude() > LeastTurningStepSq)
        body->SetRotation(
            Quaternion::Slerp(body->Rotation(), Quaternion::LookRotation(step), turnSpeed * Time::DeltaTime()));
}

void CollectorDrone::ChooseTarget()
{
    target = nullptr;
    const auto registry = WorldRegistry::Instance();
    if (!registry)
        return;
    RemoveDead(registry->Creatures);
    if (registry->Creatures.empty())
        return;
    // A copy, so that filtering out claimed critters leaves the shared list intact; RemoveDead
    // above does change that list.
    std::vector<Ref<WanderingCreature>> unclaimed = registry->Creatures;
    std::erase_if(unclaimed, [](const auto& creature) { return !IsValidTarget(creature) || creature->Claimed; });
    if (unclaimed.empty())
        return Log::Info("{} finds no free critter", DebugName());
    target = unclaimed[Random::Range(0, static_cast<int>(unclaimed.size()))];
    // The claim keeps other drones from choosing the same critter, and this one from going back to
    // a critter that escaped it.
    target->Claimed = true;
    Log::Info("{} goes for {}", DebugName(), target->Name());
}

bool CollectorDrone::IsValidTarget(const Ref<WanderingCreature>& creature)
{
    return creature && creature->IsHuntable();
}

void CollectorDrone::HeadFor(Vector3 point, DroneState next)
{
    targetPoint = point;
    state = next;
}

void CollectorDrone::ClimbAbove(Vector3 point)
{
    HeadFor(AboveGround(point, hoverHeight), DroneState::HoverToPoint);
}

void CollectorDrone::Move(float speed)
{
    body->SetPosition(Vector3::MoveTowards(body->Position(), targetPoint, speed * Time::DeltaTime()));
}

bool CollectorDrone::HasArrived() const
{
    return Vector3::Distance(body->Position(), targetPoint) < ArrivalDistance;
}

float CollectorDrone::HorizontalDistanceTo(Vector3 point) const
{
    return (point - body->Position()).WithY(0).Magnitude();
}

}  // namespace cw
