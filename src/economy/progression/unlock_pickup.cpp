/*
 * Turns a pickup in the world into an unlocked id in the ProgressionRegistry and adds one to a
 * total stored across scenes. Collect does the lasting work at once, refreshes the shop's list if
 * there is one, and then starts a routine that swells and shrinks the object before switching it
 * off. Start hides a pickup whose id is already unlocked and checks the achievement again.
 */
#include "economy/progression/unlock_pickup.h"

#include "economy/achievements/achievement_triggers.h"
#include "economy/achievements/achievements.h"
#include "economy/items/item_definition.h"
#include "economy/progression/progression_registry.h"
#include "economy/shop/shop_list_view.h"
#include "platform/physics/collider.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {

namespace {

constexpr std::string_view TotalKey = "pickups.total";

float EaseInCubic(float t)
{
    return t * t * t;
}

// EaseInCubic mirrored, fast at first and slow at the end: t = 0.5 gives 1 - 0.125 = 0.875.
float EaseOutCubic(float t)
{
    return 1 - EaseInCubic(1 - t);
}

}  // namespace

void UnlockPickup::Describe(Schema<UnlockPickup>& schema)
{
    schema.Field("item", &UnlockPickup::item);
    schema.Field("unlockKeyOverride", &UnlockPickup::unlockKeyOverride);
    schema.Field("visual", &UnlockPickup::visual);
    schema.Field("popUpDuration", &UnlockPickup::popUpDuration);
    schema.Field("shrinkDuration", &UnlockPickup::shrinkDuration);
    schema.Field("popScale", &UnlockPickup::popScale);
    schema.Action("Collect", &UnlockPickup::Collect);
    schema.Action("CheckAchievement", &UnlockPickup::CheckAchievement);
    schema.Action("ForceAchievement", &UnlockPickup::ForceAchievement);
}

int UnlockPickup::GetTotal()
{
    return PlayerPrefs::GetInt(TotalKey);
}

void UnlockPickup::IncrementTotal()
{
    PlayerPrefs::SetInt(TotalKey, GetTotal() + 1);
    PlayerPrefs::Save();
    Log::Info("{} pickups have been collected", GetTotal());
}

void UnlockPickup::CheckAchievement()
{
    // A total already past the threshold still qualifies. Start repeats this check, so an unlock
    // that failed is tried again at a later load.
    if (GetTotal() >= AchievementTotal)
        ForceAchievement();
}

void UnlockPickup::ForceAchievement()
{
    if (Achievements::Unlock(Achievements::AllPickups))
        Log::Info("The pickups' achievement is earned, with {} collected", GetTotal());
    else
        Log::Warning("The pickups' achievement could not be unlocked");
}

std::string UnlockPickup::GetUnlockKey() const
{
    if (!unlockKeyOverride.empty())
        return unlockKeyOverride;
    if (item)
        return item->UnlockKey();
    Log::Error("{} has nothing to unlock", DebugName());
    return {};
}

bool UnlockPickup::IsUnlocked() const
{
    const std::string key = GetUnlockKey();
    const auto registry = ProgressionRegistry::Instance();
    return !key.empty() && registry && registry->IsUnlocked(key);
}

void UnlockPickup::Collect()
{
    const std::string key = GetUnlockKey();
    // The key is tested first, so a pickup with nothing to unlock is not marked as collected.
    if (key.empty() || std::exchange(collected, true))
        return;
    // The object stays active until its animation ends, so its collider is switched off now.
    if (pickupCollider)
        pickupCollider->SetEnabled(false);
    CountInScene();
    SetActive(visual, false);
    if (const auto registry = ProgressionRegistry::Instance()) {
        registry->Unlock(key);
        Log::Info("Picked up {}", key);
    } else {
        Log::Error("{} finds no registry to unlock {} in", DebugName(), key);
    }
    IncrementTotal();
    CheckAchievement();
    // Comes after the unlock, so that the refreshed list can take the new id into account.
    if (const auto shop = FindObjectOfType<ShopListView>()) {
        shop->Refresh();
        Log::Info("The shop's list was refreshed");
    }
    StartRoutine(ScalePopRoutine());
}

void UnlockPickup::Start()
{
    pickupCollider = GetComponent<Collider>();
    if (GetUnlockKey().empty())
        return;
    if (!ProgressionRegistry::Instance())
        Log::Warning("{} finds no registry of unlocks", DebugName());
    if (IsUnlocked()) {
        // Keeps a later Collect from adding to the total a second time.
        collected = true;
        SetActive(visual, false);
        gameObject->SetActive(false);
    }
    CheckAchievement();
}

void UnlockPickup::CountInScene()
{
    achievementTrigger = FindObjectOfType<AchievementTrigger>();
    // Without a trigger in the scene, only the stored total rises.
    if (achievementTrigger)
        Log::Info("{} pickups were collected in this visit", ++achievementTrigger->count);
}

Routine UnlockPickup::ScalePopRoutine()
{
    // Relative to the object's own scale: at 1.05, a scale of 2 swells to 2.1.
    co_await ScaleTo(transform->LocalScale() * popScale, popUpDuration, EaseOutCubic);
    co_await ScaleTo(Vector3::Zero, shrinkDuration, EaseInCubic);
    gameObject->SetActive(false);
}

Routine UnlockPickup::ScaleTo(Vector3 goal, float duration, float (*ease)(float))
{
    // Read when the routine begins, so the shrinking starts from the swollen size.
    const Vector3 start = transform->LocalScale();
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Time::DeltaTime();
        transform->SetLocalScale(Vector3::Lerp(start, goal, ease(elapsed / duration)));
        co_await NextFrame{};
    }
    // The last frame can overshoot: 0.2 s in frames of 0.15 s ends at a ratio of 1.5, so the exact
    // goal is set here. A duration of 0 skips the loop and comes straight to this line.
    transform->SetLocalScale(goal);
}

}  // namespace cw
