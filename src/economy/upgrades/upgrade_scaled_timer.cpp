/*
 * Runs a wait that gets shorter with an upgrade's level, then shows a ready object until the
 * result is collected. Update counts time only while the timer is running, and Complete resets the
 * count and swaps the two objects. The duration is computed at Start and again whenever the
 * manager reports a new level of the timer's upgrade.
 */
#include "economy/upgrades/upgrade_scaled_timer.h"

#include "economy/upgrades/upgrade_manager.h"
#include "platform/scene/schema.h"

namespace cw {

void UpgradeScaledTimer::Describe(Schema<UpgradeScaledTimer>& schema)
{
    schema.Field("progressObject", &UpgradeScaledTimer::progressObject);
    schema.Field("readyObject", &UpgradeScaledTimer::readyObject);
    schema.Field("baseDuration", &UpgradeScaledTimer::baseDuration);
    schema.Field("timerUpgrade", &UpgradeScaledTimer::timerUpgrade);
    schema.Field("spawnPrefab", &UpgradeScaledTimer::spawnPrefab);
    schema.Field("onFinished", &UpgradeScaledTimer::onFinished);
    schema.Field("running", &UpgradeScaledTimer::running);
    schema.Action("StartTimer", &UpgradeScaledTimer::StartTimer);
    schema.Action("Complete", &UpgradeScaledTimer::Complete);
    schema.Action("Collect", &UpgradeScaledTimer::Collect);
    schema.Action("RecomputeDuration", &UpgradeScaledTimer::RecomputeDuration);
}

void UpgradeScaledTimer::Complete()
{
    onFinished.Invoke();
    running = false;
    elapsed = 0;
    SetActive(readyObject, true);
    SetActive(progressObject, false);
}

void UpgradeScaledTimer::Collect()
{
    if (spawnPrefab)
        Instantiate(spawnPrefab, spawnPoint ? spawnPoint : transform);
    SetActive(readyObject, false);
}

void UpgradeScaledTimer::RecomputeDuration()
{
    constexpr float speedPerLevel = 0.1f;
    // The bonus raises the speed, so the wait shrinks without reaching zero: 10 seconds become 10
    // / 1.5 = 6.7 at level 5 and 5 at level 10.
    duration = baseDuration / UpgradeManager::Multiplier(timerUpgrade, speedPerLevel);
}

void UpgradeScaledTimer::OnUpgraded(const std::string& id)
{
    // The event reports every applied upgrade, so others are filtered out by id.
    if (timerUpgrade && timerUpgrade->id == id)
        RecomputeDuration();
}

void UpgradeScaledTimer::Start()
{
    // Until this runs the duration is 0, and a timer already set to running would finish in its
    // first Update.
    RecomputeDuration();
    if (const auto upgrades = UpgradeManager::Instance())
        upgrades->onUpgradeApplied.AddListener(this, &UpgradeScaledTimer::OnUpgraded);
    const auto tagged = GameObject::FindWithTag(SpawnPointTag);
    spawnPoint = tagged ? tagged->transform : nullptr;
}

void UpgradeScaledTimer::Update()
{
    if (!running)
        return;
    SetActive(progressObject, true);
    // Elapsed time is kept when the duration changes, so an upgrade can end a running wait at the
    // next Update.
    elapsed += Time::DeltaTime();
    if (elapsed >= duration)
        Complete();
}

}  // namespace cw
