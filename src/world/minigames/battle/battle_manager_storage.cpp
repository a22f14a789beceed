/*
 * Keeps the arena run in PlayerPrefs, so that it can be resumed later. SaveProgress writes the run
 * as it stands in memory, and LoadProgress reads it back, with the Level key as the sign that a
 * run exists. A rolled fighter is stored only while there is one, guarded by the HasRoll flag. The
 * best level has a key of its own and outlives the run: DeleteStoredRun leaves it alone, and only
 * ResetBestLevel removes it.
 */
#include "platform/storage/player_prefs.h"
#include "world/minigames/battle/battle_keys.h"
#include "world/minigames/battle/battle_manager.h"

namespace cw {
namespace {

/// Beyond any real run, and far enough from the limit of an int to count on from.
constexpr int HighestStoredLevel = 1'000'000;

int StoredLevel(std::string_view key)
{
    // Forces any stored number into range: -5 becomes 0, and 5,000,000 becomes 1,000,000.
    return Mathf::ClampInt(PlayerPrefs::GetInt(key), 0, HighestStoredLevel);
}

// Powers are stored by position, not by move name, so index 2 gets the list's key followed by
// ".2". Reordering playerMoves would hand stored powers to other moves.
std::string MoveKey(std::string_view list, std::size_t index)
{
    return Format("{}.{}", list, index);
}

}  // namespace

// Current health is not stored, only the maximum, so a loaded fighter starts at full health.
void BattleManager::SaveProgress()
{
    PlayerPrefs::SetInt(BattleKeys::Level, levelIndex);
    PlayerPrefs::SetFloat(BattleKeys::MaxHealth, playerStats.maxHealth);
    PlayerPrefs::SetFloat(BattleKeys::Attack, playerStats.attack);
    PlayerPrefs::SetFloat(BattleKeys::Chance, playerStats.extraTurnChance);
    PlayerPrefs::SetInt(BattleKeys::Points, points);
    PlayerPrefs::SetInt(BattleKeys::HasFighter, hasFighter);
    PlayerPrefs::SetInt(BattleKeys::HasRoll, hasRolledFighter);
    if (hasRolledFighter)
        SaveRoll();
    for (std::size_t i = 0; i < playerMoves.size(); ++i)
        PlayerPrefs::SetFloat(MoveKey(BattleKeys::MovePower, i), playerMoves[i].power);

    // The record only rises here. It is compared at each save, so callers need not report a new
    // best level themselves.
    if (levelIndex > bestLevelIndex) {
        bestLevelIndex = levelIndex;
        PlayerPrefs::SetInt(BattleKeys::BestLevel, bestLevelIndex);
        UpdateBestLevelText();
        Log::Info("A new best level in the arena: {}", bestLevelIndex);
    }
    // Comes after the last key, so that one call covers the run and a new record together.
    PlayerPrefs::Save();
    Log::Info("Arena run stored: level {}, health {}, attack {}, extra turn {}%, points {}, fighter {}", levelIndex,
              playerStats.maxHealth, playerStats.attack, playerStats.extraTurnChance, points, hasFighter);
}

void BattleManager::SaveRoll() const
{
    PlayerPrefs::SetFloat(BattleKeys::RolledHealth, rolledHealth);
    PlayerPrefs::SetFloat(BattleKeys::RolledAttack, rolledAttack);
    PlayerPrefs::SetFloat(BattleKeys::RolledChance, rolledChance);
    for (std::size_t i = 0; i < rolledMovePowers.size(); ++i)
        PlayerPrefs::SetFloat(MoveKey(BattleKeys::RolledMovePower, i), rolledMovePowers[i]);
}

void BattleManager::LoadProgress()
{
    // SaveProgress always writes this key, so its absence means that there is no run. Stats and
    // move powers then keep the values they have.
    if (!PlayerPrefs::HasKey(BattleKeys::Level)) {
        levelIndex = points = 0;
        hasFighter = hasRolledFighter = false;
        Log::Info("No arena run is stored");
        return;
    }
    levelIndex = StoredLevel(BattleKeys::Level);
    playerStats.health = playerStats.maxHealth = PlayerPrefs::GetFloat(BattleKeys::MaxHealth, baseStats.maxHealth);
    playerStats.attack = PlayerPrefs::GetFloat(BattleKeys::Attack, baseStats.attack);
    // Holds the shop's cap for stored values too: 95 is read as 80.
    playerStats.extraTurnChance = std::min(PlayerPrefs::GetFloat(BattleKeys::Chance, baseStats.extraTurnChance),
                                           FighterStats::MaxExtraTurnChance);
    points = PlayerPrefs::GetInt(BattleKeys::Points);
    hasFighter = PlayerPrefs::GetInt(BattleKeys::HasFighter) == 1;
    hasRolledFighter = PlayerPrefs::GetInt(BattleKeys::HasRoll) == 1;
    // Comes after the stats above, which LoadRoll uses as fallbacks.
    if (hasRolledFighter)
        LoadRoll();
    // A move without a stored power keeps its present one.
    for (std::size_t i = 0; i < playerMoves.size(); ++i)
        playerMoves[i].power = PlayerPrefs::GetFloat(MoveKey(BattleKeys::MovePower, i), playerMoves[i].power);
    if (hasFighter)
        SetActive(playerFighter, true);
    Log::Info("Arena run loaded at level {}", levelIndex);
}

void BattleManager::LoadRoll()
{
    rolledHealth = PlayerPrefs::GetFloat(BattleKeys::RolledHealth, playerStats.maxHealth);
    rolledAttack = PlayerPrefs::GetFloat(BattleKeys::RolledAttack, playerStats.attack);
    rolledChance = PlayerPrefs::GetFloat(BattleKeys::RolledChance, playerStats.extraTurnChance);
    // Emptied first, so that loading again does not append a second set. The loop then gives each
    // player move exactly one power, as ShowRolledFighter pairs them by index.
    rolledMovePowers.clear();
    for (std::size_t i = 0; i < playerMoves.size(); ++i)
        rolledMovePowers.push_back(PlayerPrefs::GetFloat(MoveKey(BattleKeys::RolledMovePower, i), 1));
    ShowRolledFighter();
}

// Touches storage only; the run in memory goes on and would be written again by the next
// SaveProgress.
void BattleManager::DeleteStoredRun() const
{
    for (const std::string_view key : {BattleKeys::Level, BattleKeys::MaxHealth, BattleKeys::Attack, BattleKeys::Chance,
                                       BattleKeys::Points, BattleKeys::HasFighter, BattleKeys::HasRoll,
                                       BattleKeys::RolledHealth, BattleKeys::RolledAttack, BattleKeys::RolledChance})
        PlayerPrefs::DeleteKey(key);
    for (std::size_t i = 0; i < playerMoves.size(); ++i) {
        PlayerPrefs::DeleteKey(MoveKey(BattleKeys::MovePower, i));
        PlayerPrefs::DeleteKey(MoveKey(BattleKeys::RolledMovePower, i));
    }
    PlayerPrefs::Save();
}

void BattleManager::ResetBestLevel()
{
    PlayerPrefs::DeleteKey(BattleKeys::BestLevel);
    PlayerPrefs::Save();
    // Reading back after the deletion brings bestLevelIndex and its label into line with storage.
    // A run that is above level index 0 sets a new record at its next save.
    ReloadBestLevel();
    Log::Info("The arena's best level was forgotten");
}

void BattleManager::ReloadBestLevel()
{
    bestLevelIndex = StoredLevel(BattleKeys::BestLevel);
    UpdateBestLevelText();
}

}  // namespace cw
