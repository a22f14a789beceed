#pragma once

#include "platform/scene/behaviour.h"

#include <optional>

namespace cw {

class UpgradeDefinition;

/// Keeps a population of critters alive around its spawn points. A linked one is a nest: an upgrade makes it faster and
/// roomier, and its critters stay with it. Times are in seconds.
class CreatureSpawner : public Behaviour {
public:
    struct SpawnPose {
        Vector3 position;
        Quaternion rotation;
    };

    std::vector<Ref<Transform>> spawnPoints;
    float spawnInterval = 5;
    int maxAlive = 10;
    float sampleRadius = 3;  ///< Metres of scatter around a spawn point.
    int sampleAttempts = 5;
    Ref<GameObject> creaturePrefab;
    bool linkedToUpgrades = false;
    Ref<UpgradeDefinition> upgrade;
    float cleanupInterval = 10;  ///< A dead critter holds its place until the next cleanup.
    float linkedCleanupInterval = 2.5f;

    static void Describe(Schema<CreatureSpawner>& schema);

    float EffectiveInterval() const { return effectiveInterval; }
    int EffectiveMax() const { return effectiveMax; }
    void ApplyUpgrade();
    void RefreshUpgrade();
    /// Does nothing while it is full.
    void Spawn();
    /// A walkable spot near one of the spawn points. Warns when there is none.
    std::optional<SpawnPose> FindSpawnPoint() const;

private:
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnUpgraded(const std::string& upgradeId);
    int UpgradeLevel() const;
    void LogUpgradeState() const;
    void Adopt(const GameObject& critter) const;
    Routine CleanupRoutine();

    float effectiveInterval = 0;
    int effectiveMax = 0;
    std::vector<Ref<GameObject>> spawned;
    float spawnTimer = 0;
};

}  // namespace cw
