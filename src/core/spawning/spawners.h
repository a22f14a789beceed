#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Makes a prefab when wiring asks, while it is enabled.
class PrefabSpawner : public Behaviour {
public:
    Ref<Transform> spawnPoint;  ///< This object, when not set.
    bool parentToSpawnPoint = false;
    bool applyScale = false;
    Vector3 spawnScale = Vector3::One;

    static void Describe(Schema<PrefabSpawner>& schema);

    void Spawn(Ref<GameObject> prefab);
};

/// Makes one object when it starts and, a little later, tosses a coin for one of a second kind or two of a third.
class DelayedRandomSpawner : public Behaviour {
public:
    Ref<GameObject> startObject;  ///< Appears at its own pose.
    Ref<GameObject> prefabA;
    Ref<GameObject> prefabB;
    Ref<Transform> spawnPoint;
    float delay = 2;  ///< Seconds.

    static void Describe(Schema<DelayedRandomSpawner>& schema);

private:
    void Start() override;
    Routine SpawnRoutine();
};

/// Puts the player at a pose in the world, when it starts and whenever wiring asks.
class PlayerSpawnPoint : public Behaviour {
public:
    Vector3 spawnPosition;
    Vector3 spawnEuler;

    static void Describe(Schema<PlayerSpawnPoint>& schema);

    void PlacePlayer();

private:
    void Start() override { PlacePlayer(); }
};

}  // namespace cw
