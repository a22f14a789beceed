/*
 * Looks for the nearest huntable critter at intervals and fires at it while isNight is set. Update
 * runs a fixed chain of night check, scan, target check, aiming and firing; the order matters,
 * since aiming and hitting dereference targetCreature without a test of their own. A scan comes
 * only every scanInterval, but KeepsTarget tests the target on every night frame.
 */
#include "world/machines/auto_turret.h"

#include "economy/achievements/activity_counter.h"
#include "economy/upgrades/upgrade_manager.h"
#include "platform/audio/audio_source.h"
#include "platform/math/random.h"
#include "platform/physics/physics.h"
#include "platform/physics/rigidbody.h"
#include "platform/scene/schema.h"
#include "world/creatures/wandering_creature.h"
#include "world/creatures/world_registry.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

constexpr float RatePerLevel = 0.15f;
constexpr float NightCheckInterval = 0.5f;
constexpr float ProjectileLifetime = 2;
constexpr float HitEffectLifetime = 1;

}  // namespace

void AutoTurret::Describe(Schema<AutoTurret>& schema)
{
    schema.Field("fireInterval", &AutoTurret::fireInterval);
    schema.Field("range", &AutoTurret::range);
    schema.Field("damage", &AutoTurret::damage);
    schema.Field("projectileForce", &AutoTurret::projectileForce);
    schema.Field("upgrade", &AutoTurret::upgrade);
    schema.Field("scanInterval", &AutoTurret::scanInterval);
    schema.Field("useOverlap", &AutoTurret::useOverlap);
    schema.Field("targetLayers", &AutoTurret::targetLayers);
    schema.Field("muzzle", &AutoTurret::muzzle);
    schema.Field("head", &AutoTurret::head);
    schema.Field("projectilePrefab", &AutoTurret::projectilePrefab);
    schema.Field("hitEffectPrefab", &AutoTurret::hitEffectPrefab);
    schema.Field("audioSource", &AutoTurret::audioSource);
    schema.Field("fireClip", &AutoTurret::fireClip);
    schema.Action("ApplyUpgrade", &AutoTurret::ApplyUpgrade);
    schema.Action("RefreshUpgrade", &AutoTurret::RefreshUpgrade);
}

void AutoTurret::ApplyUpgrade()
{
    // A larger multiplier shortens the interval: 0.1 s at a multiplier of 1.25 gives 0.08 s. It
    // starts from fireInterval each time, so repeated calls do not compound.
    effectiveInterval = fireInterval / UpgradeManager::Multiplier(upgrade, RatePerLevel);
}

void AutoTurret::Start()
{
    activityCounter = ActivityCounter::Instance();
    registry = WorldRegistry::Instance();
    // Squared once, before any scan, so that distances can be compared without a square root. A
    // later change to range reaches the overlap query but not this value.
    rangeSq = range * range;
    ApplyUpgrade();
    if (const auto upgrades = UpgradeManager::Instance())
        upgrades->onUpgradeApplied.AddListener(this, &AutoTurret::OnUpgraded);
    CheckNight();
    // Turrets that start together should not all scan in the same frame.
    scanTimer = Random::Range(0.0f, scanInterval);
}

void AutoTurret::Update()
{
    if (Time::Now() >= nextNightCheck)
        CheckNight();
    // By day the target and both timers stay as they are; KeepsTarget tests the old target again
    // at the next nightfall.
    if (!isNight)
        return;
    ScanWhenDue();
    if (!KeepsTarget())
        return;
    AimHead();
    fireTimer += Time::DeltaTime();
    if (fireTimer > effectiveInterval) {
        Fire();
        fireTimer = 0;
    }
}

void AutoTurret::OnUpgraded(const std::string& upgradeId)
{
    if (upgrade && upgrade->id == upgradeId)
        ApplyUpgrade();
}

void AutoTurret::CheckNight()
{
    // Without a cycle isNight keeps its last value, which is false at first.
    if (const auto cycle = DayNightCycle::Instance())
        isNight = cycle->IsNight();
    nextNightCheck = Time::Now() + NightCheckInterval;
}

void AutoTurret::ScanWhenDue()
{
    scanTimer += Time::DeltaTime();
    if (scanTimer < scanInterval)
        return;
    scanTimer = 0;
    if (useOverlap)
        ScanOverlap();
    else
        ScanRegistry();
}

void AutoTurret::ScanOverlap()
{
    // In this mode the count is of colliders, not critters. The array may still hold entries from
    // earlier queries, so the loop must stop at this count.
    candidatesFound = Physics::OverlapSphereNonAlloc(transform->Position(), range, overlapHits, {targetLayers});
    targetCreature = nullptr;
    // The query has bounded the search already. A collider can reach into the sphere while its
    // critter's position lies outside; KeepsTarget then drops it.
    float nearestSq = Mathf::Infinity;
    for (const Ref<Collider>& collider : std::span(overlapHits).first(candidatesFound)) {
        const auto creature = collider->GetComponent<WanderingCreature>();
        if (creature && creature->IsHuntable() && !creature->isProtected)
            Consider(creature, nearestSq);
    }
}

void AutoTurret::ScanRegistry()
{
    if (!registry)
        return;
    candidatesFound = 0;
    targetCreature = nullptr;
    // Starting at the squared range makes Consider reject whatever is not strictly inside it: with
    // a range of 10, a critter at 10 m fails 100 < 100.
    float nearestSq = rangeSq;
    for (const Ref<WanderingCreature>& creature : registry->Creatures) {
        if (creature && creature->IsHuntable()) {
            ++candidatesFound;
            Consider(creature, nearestSq);
        }
    }
}

void AutoTurret::Consider(const Ref<WanderingCreature>& creature, float& nearestSq)
{
    if (const float distanceSq = DistanceSqTo(*creature); distanceSq < nearestSq) {
        nearestSq = distanceSq;
        targetCreature = creature;
    }
}

// Between scans the target may die or leave the range; it is then forgotten until a scan finds
// another. A result of true guarantees AimHead and Fire a target that is not null.
bool AutoTurret::KeepsTarget()
{
    if (targetCreature && targetCreature->IsHuntable()) {
        const float distanceSq = DistanceSqTo(*targetCreature);
        targetDistance = std::sqrt(distanceSq);
        if (distanceSq <= rangeSq)
            return true;
    }
    targetCreature = nullptr;
    return false;
}

float AutoTurret::DistanceSqTo(const WanderingCreature& creature) const
{
    return (creature.transform->Position() - transform->Position()).SqrMagnitude();
}

void AutoTurret::AimHead() const
{
    if (head)
        head->LookAt(targetCreature->transform->Position());
}

void AutoTurret::Fire()
{
    LaunchProjectile();
    Hit();
    if (audioSource)
        audioSource->PlayOneShot(fireClip);
}

void AutoTurret::LaunchProjectile() const
{
    if (!projectilePrefab || !muzzle)
        return;
    const Ref<GameObject> projectile = Instantiate(projectilePrefab, muzzle->Position(), muzzle->Rotation());
    if (const auto body = projectile->GetComponent<Rigidbody>())
        body->AddForce(muzzle->Forward() * projectileForce);
    Destroy(projectile, ProjectileLifetime);
}

void AutoTurret::Hit()
{
    targetCreature->TakeDamage(damage);
    targetCreature->killedByPlayer = true;
    if (targetCreature->Health > 0)
        return;
    // The exchange clears the target at once, so that a dead critter is not aimed at again, while
    // the returned reference still gives the position for the effect.
    SpawnHitEffect(std::exchange(targetCreature, nullptr)->transform->Position());
    if (activityCounter)
        activityCounter->Increment();
}

void AutoTurret::SpawnHitEffect(Vector3 position) const
{
    if (hitEffectPrefab)
        Destroy(Instantiate(hitEffectPrefab, position, Quaternion::Identity), HitEffectLifetime);
}

}  // namespace cw
