/*
 * Puts prefabs and the player into the world. PrefabSpawner acts on each call from wiring,
 * DelayedRandomSpawner once through a routine begun in Start, and PlayerSpawnPoint moves the
 * existing player instead of making one.
 */
#include "core/spawning/spawners.h"

#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "player/controller/player_character_controller.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {

void PrefabSpawner::Describe(Schema<PrefabSpawner>& schema)
{
    schema.Field("spawnPoint", &PrefabSpawner::spawnPoint);
    schema.Field("parentToSpawnPoint", &PrefabSpawner::parentToSpawnPoint);
    schema.Field("applyScale", &PrefabSpawner::applyScale);
    schema.Field("spawnScale", &PrefabSpawner::spawnScale);
    schema.Action("Spawn", &PrefabSpawner::Spawn);
}

// While disabled it ignores the call without a warning, even for an empty prefab.
void PrefabSpawner::Spawn(Ref<GameObject> prefab)
{
    if (!Enabled())
        return;
    if (!prefab) {
        Log::Warning("{} was given nothing to spawn", DebugName());
        return;
    }
    const Ref<Transform> anchor = spawnPoint ? spawnPoint : transform;
    const Ref<Transform> spawned = Instantiate(prefab, anchor->Position(), anchor->Rotation())->transform;
    if (parentToSpawnPoint)
        spawned->SetParent(anchor);
    // Comes after parenting, so the scale is relative to the anchor: a spawnScale of 1 under an
    // anchor scaled by 2 appears at 2.
    if (applyScale)
        spawned->SetLocalScale(spawnScale);
}

void DelayedRandomSpawner::Describe(Schema<DelayedRandomSpawner>& schema)
{
    schema.Field("startObject", &DelayedRandomSpawner::startObject);
    schema.Field("prefabA", &DelayedRandomSpawner::prefabA);
    schema.Field("prefabB", &DelayedRandomSpawner::prefabB);
    schema.Field("spawnPoint", &DelayedRandomSpawner::spawnPoint);
    schema.Field("delay", &DelayedRandomSpawner::delay);
}

void DelayedRandomSpawner::Start()
{
    if (startObject)
        Instantiate(startObject);
    StartRoutine(SpawnRoutine());
}

Routine DelayedRandomSpawner::SpawnRoutine()
{
    co_await WaitForSeconds{delay};
    // Tossed after the delay, with even odds. If the prefab for the side that came up is not set,
    // nothing appears; the other one does not step in. A takes no rotation from the spawn point,
    // while both copies of B do.
    const bool heads = Random::Value() < 0.5f;
    if (spawnPoint && heads && prefabA)
        Instantiate(prefabA, spawnPoint->Position(), Quaternion::Identity);
    if (spawnPoint && !heads && prefabB)
        for (int copy = 0; copy < 2; ++copy)
            Instantiate(prefabB, spawnPoint->Position(), spawnPoint->Rotation());
}

void PlayerSpawnPoint::Describe(Schema<PlayerSpawnPoint>& schema)
{
    schema.Field("spawnPosition", &PlayerSpawnPoint::spawnPosition);
    schema.Field("spawnEuler", &PlayerSpawnPoint::spawnEuler);
    schema.Action("PlacePlayer", &PlayerSpawnPoint::PlacePlayer);
}

// Does nothing when there is no player at the time of the call.
void PlayerSpawnPoint::PlacePlayer()
{
    if (const auto player = PlayerCharacterController::Instance())
        player->CapsuleMotor->Teleport(spawnPosition, Quaternion::Euler(spawnEuler), true);
}

}  // namespace cw
