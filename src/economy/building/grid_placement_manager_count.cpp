/*
 * Keeps the number of pieces in countCache, in front of PlayerPrefs. Count loads the cache on
 * first use, so the other methods read through it. SetCount and DecrementCount change the cache
 * before they save and announce, so that listeners read the new number.
 */
#include "economy/building/grid_placement_manager.h"

#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

namespace cw {

int GridPlacementManager::Count() const
{
    // A stored negative is raised to 0, or it would pass for not loaded and be read again on each
    // call.
    if (countCache < 0)
        countCache = std::max(0, PlayerPrefs::GetInt(countKey, defaultCount));
    return countCache;
}

void GridPlacementManager::SetCount(int count)
{
    countCache = std::max(0, count);
    SaveCount();
    AnnounceCount();
}

void GridPlacementManager::AddCount(int amount)
{
    if (amount > 0)
        SetCount(Count() + amount);
}

void GridPlacementManager::AddCountStatic(int amount)
{
    if (const auto manager = Instance())
        return manager->AddCount(amount);
    PlayerPrefs::SetInt(DefaultCountKey, PlayerPrefs::GetInt(DefaultCountKey, 0) + amount);
    PlayerPrefs::Save();
    Log::Warning("{} build pieces were added straight to the stored count", amount);
}

bool GridPlacementManager::TrySpendCount(int amount)
{
    // With 5 left, asking for 6 fails and changes nothing, while asking for 5 leaves 0. An amount
    // of 0 or less succeeds without spending.
    if (amount > Count())
        return false;
    if (amount > 0)
        SetCount(Count() - amount);
    return true;
}

void GridPlacementManager::DecrementCount()
{
    countCache = std::max(0, Count() - 1);
    // With persistCount off the drop lives only in the cache, and ReloadCount brings back the
    // stored number.
    if (persistCount)
        SaveCount();
    AnnounceCount();
}

void GridPlacementManager::SaveCount()
{
    PlayerPrefs::SetInt(countKey, Count());
    PlayerPrefs::Save();
}

void GridPlacementManager::ReloadCount()
{
    countCache = -1;
    AnnounceCount();
}

void GridPlacementManager::ResetCount()
{
    PlayerPrefs::DeleteKey(countKey);
    PlayerPrefs::Save();
    ReloadCount();
}

void GridPlacementManager::SetCountKey(std::string key, bool reload)
{
    // Without a reload the cached number stays, and the next save writes it under the new key.
    countKey = std::move(key);
    if (reload)
        ReloadCount();
}

void GridPlacementManager::RefreshCountLabel()
{
    if (countLabel)
        countLabel->text = Format("Pieces left: {}", Count());
}

void GridPlacementManager::AnnounceCount()
{
    RefreshCountLabel();
    onCountChanged.Invoke();
    CountChanged.Invoke(Count());
}

}  // namespace cw
