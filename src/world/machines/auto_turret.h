#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

#include <array>

namespace cw {

class ActivityCounter;
class AudioClip;
class AudioSource;
class Collider;
class UpgradeDefinition;
class WanderingCreature;
class WorldRegistry;

/// Shoots the nearest critter, at night only. The hit is immediate; the projectile is for show. Times are in seconds
/// and distances in metres.
class AutoTurret : public Behaviour {
public:
    float fireInterval = 0.1f;
    float range = 10;
    float damage = 100;
    float projectileForce = 5000;  ///< Newtons, for one physics step.
    Ref<UpgradeDefinition> upgrade;
    float scanInterval = 0.2f;
    bool useOverlap = true;  ///< Whether it scans the colliders in range, or else every registered critter.
    LayerMask targetLayers = LayerMask::Everything;
    // All of these are optional.
    Ref<Transform> muzzle;
    Ref<Transform> head;
    Ref<GameObject> projectilePrefab;
    Ref<GameObject> hitEffectPrefab;
    Ref<AudioSource> audioSource;
    Ref<AudioClip> fireClip;

    static void Describe(Schema<AutoTurret>& schema);

    float EffectiveInterval() const { return effectiveInterval; }
    float TargetDistance() const { return targetDistance; }
    int CandidatesFound() const { return candidatesFound; }
    void ApplyUpgrade();
    void RefreshUpgrade() { ApplyUpgrade(); }

private:
    void Start() override;
    void Update() override;
    void OnUpgraded(const std::string& upgradeId);
    void CheckNight();

    void ScanWhenDue();
    void ScanOverlap();
    void ScanRegistry();
    /// Makes it the target when it is nearer than `nearestSq`, and lowers that.
    void Consider(const Ref<WanderingCreature>& creature, float& nearestSq);
    bool KeepsTarget();
    float DistanceSqTo(const WanderingCreature& creature) const;

    void AimHead() const;
    void Fire();
    void LaunchProjectile() const;
    void Hit();
    void SpawnHitEffect(Vector3 position) const;

    Ref<WanderingCreature> targetCreature;
    float targetDistance = 0;
    int candidatesFound = 0;
    Ref<WorldRegistry> registry;
    Ref<ActivityCounter> activityCounter;
    float fireTimer = 0;
    float rangeSq = 0;
    float effectiveInterval = 0;
    bool isNight = false;
    float nextNightCheck = 0;
    float scanTimer = 0;
    std::array<Ref<Collider>, 50> overlapHits;
};

}  // namespace cw
