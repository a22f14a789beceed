/*
 * Keeps up a population of critters around a set of spawn points. Update runs a timer, and when
 * that reaches `effectiveInterval`, Spawn tries to add one critter, provided `spawned` holds fewer
 * than `effectiveMax`. ApplyUpgrade derives both limits from the base values and the upgrade
 * level, so it has to run before the first spawn; OnUpgraded runs it again when the level changes.
 * CleanupRoutine takes dead critters off `spawned`, which makes room for new ones.
 */
#include "world/creatures/creature_spawner.h"

#include "economy/upgrades/upgrade_definition.h"
#include "economy/upgrades/upgrade_manager.h"
#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/schema.h"
#include "world/creatures/wandering_creature.h"

namespace cw {
namespace {

constexpr float BonusPerLevel = 0.1f;
constexpr float LongestFirstWait = 15;
constexpr int StartingPopulation = 9;

}  // namespace

void CreatureSpawner::Describe(Schema<CreatureSpawner>& schema)
{
    schema.Field("spawnPoints", &CreatureSpawner::spawnPoints);
    schema.Field("spawnInterval", &CreatureSpawner::spawnInterval);
    schema.Field("maxAlive", &CreatureSpawner::maxAlive);
    schema.Field("sampleRadius", &CreatureSpawner::sampleRadius);
    schema.Field("sampleAttempts", &CreatureSpawner::sampleAttempts);
    schema.Field("creaturePrefab", &CreatureSpawner::creaturePrefab);
    schema.Field("linkedToUpgrades", &CreatureSpawner::linkedToUpgrades);
    schema.Field("upgrade", &CreatureSpawner::upgrade);
    schema.Field("cleanupInterval", &CreatureSpawner::cleanupInterval);
    schema.Field("linkedCleanupInterval", &CreatureSpawner::linkedCleanupInterval);
    schema.Action("ApplyUpgrade", &CreatureSpawner::ApplyUpgrade);
    schema.Action("RefreshUpgrade", &CreatureSpawner::RefreshUpgrade);
    schema.Action("Spawn", &CreatureSpawner::Spawn);
}

void CreatureSpawner::Start()
{
    RefreshUpgrade();
    if (const auto upgrades = UpgradeManager::Instance(); upgrades && linkedToUpgrades)
        upgrades->onUpgradeApplied.AddListener(this, &CreatureSpawner::OnUpgraded);
    StartRoutine(CleanupRoutine());
    // The first timed spawn comes at most 15 s from now, whatever the interval: with 40 s and a
    // draw of 6, the timer starts at 34. An opening batch sets the timer back to zero.
    spawnTimer = effectiveInterval - Random::Range(0.0f, LongestFirstWait);
    for (int i = 0; i < StartingPopulation && !linkedToUpgrades; ++i)
        Spawn();
}

void CreatureSpawner::Update()
{
    spawnTimer += Time::DeltaTime();
    if (spawnTimer >= effectiveInterval)
        Spawn();
}

void CreatureSpawner::OnDestroy()
{
    // The manager may already be gone when a scene is torn down.
    if (const auto upgrades = UpgradeManager::Instance(); upgrades && linkedToUpgrades)
        upgrades->onUpgradeApplied.RemoveListener(this, &CreatureSpawner::OnUpgraded);
}

int CreatureSpawner::UpgradeLevel() const
{
    // A negative level counts as 0, so the factor in ApplyUpgrade stays at 1 or more.
    return linkedToUpgrades ? std::max(UpgradeManager::LevelOf(upgrade), 0) : 0;
}

void CreatureSpawner::ApplyUpgrade()
{
    // At level 3 the factor is 1.3: an interval of 26 s becomes 20 s, and a limit of 10 becomes
    // 13.
    const float factor = 1 + BonusPerLevel * static_cast<float>(UpgradeLevel());
    effectiveInterval = spawnInterval / factor;
    effectiveMax = Mathf::RoundToInt(static_cast<float>(maxAlive) * factor);
}

void CreatureSpawner::RefreshUpgrade()
{
    ApplyUpgrade();
    LogUpgradeState();
}

void CreatureSpawner::OnUpgraded(const std::string& upgradeId)
{
    if (linkedToUpgrades && upgrade && upgrade->id == upgradeId)
        RefreshUpgrade();
}

void CreatureSpawner::LogUpgradeState() const
{
    if (!linkedToUpgrades)
        return;
    if (!upgrade || !UpgradeManager::Instance())
        return Log::Info("{} has no upgrade to follow and keeps its base values", gameObject->Path());
    Log::Info("{} is at level {} (+{}%): a critter every {:.2f} s (from {:.2f}), up to {} (from {})",
              gameObject->Path(), UpgradeLevel(), Mathf::RoundToInt(100 * BonusPerLevel) * UpgradeLevel(),
              effectiveInterval, spawnInterval, effectiveMax, maxAlive);
}

void CreatureSpawner::Spawn()
{
    // At the limit the timer is left running, so once a cleanup makes room, the next Update can
    // spawn at once.
    if (std::ssize(spawned) >= effectiveMax)
        return;
    // Reset before the attempt, so a failed one also waits a full interval instead of trying and
    // warning again in every frame.
    spawnTimer = 0;
    if (!creaturePrefab)
        return Log::Warning("{} has no critter to spawn", gameObject->Path());
    if (const auto pose = FindSpawnPoint()) {
        const Ref<GameObject> critter = Instantiate(creaturePrefab, pose->position, pose->rotation);
        if (linkedToUpgrades)
            Adopt(*critter);
        spawned.push_back(critter);
    }
}

void CreatureSpawner::Adopt(const GameObject& critter) const
{
    const auto creature = critter.GetComponent<WanderingCreature>();
    if (!creature)
        return;
    if (creature->spawnerMarker)
        creature->spawnerMarker->SetActive(true);
    // Home is the spawner itself, not the point where the critter appeared.
    creature->home = transform;
    creature->goHome = true;
}

std::optional<CreatureSpawner::SpawnPose> CreatureSpawner::FindSpawnPoint() const
{
    if (spawnPoints.empty()) {
        Log::Warning("{} has no spawn points", gameObject->Path());
        return {};
    }
    std::vector<Ref<Transform>> points = spawnPoints;
    // Shuffles a copy, leaving the configured order alone. The upper bound is `last + 1` so that a
    // point may also keep its place.
    for (int last = static_cast<int>(points.size()) - 1; last > 0; --last)
        std::swap(points[last], points[Random::Range(0, last + 1)]);
    RemoveDead(points);
    for (const Ref<Transform>& point : points) {
        for (int attempt = 0; attempt < sampleAttempts; ++attempt) {
            // The radius serves twice, for the scatter around the point and for the search around
            // the scattered spot. The unit circle's y becomes z, which keeps the scatter level.
            const Vector2 scatter = Random::InsideUnitCircle() * sampleRadius;
            if (const auto spot =
                    NavMesh::SamplePosition(point->Position() + Vector3{scatter.x, 0, scatter.y}, sampleRadius))
                return SpawnPose{*spot, point->Rotation()};
        }
    }
    Log::Warning("{} found no walkable ground near its spawn points", gameObject->Path());
    return {};
}

Routine CreatureSpawner::CleanupRoutine()
{
    // Chosen once, so a later change to either interval has no effect on the running routine.
    const float period = linkedToUpgrades ? linkedCleanupInterval : cleanupInterval;
    while (true) {
        co_await WaitForSeconds{period};
        // Until this runs, a dead critter still counts towards the limit. Deactivated ones are
        // dropped as well.
        std::erase_if(spawned,
                      [](const Ref<GameObject>& critter) { return !critter || !critter->ActiveInHierarchy(); });
    }
}

}  // namespace cw
