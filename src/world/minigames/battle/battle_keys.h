#pragma once

#include <string_view>

/// The preferences under which the arena is stored. The two lists of move powers add a move's index to their key.
namespace cw::BattleKeys {

inline constexpr std::string_view Level = "arena.level";  ///< A run is stored when this one is.
inline constexpr std::string_view MaxHealth = "arena.maxHealth";
inline constexpr std::string_view Attack = "arena.attack";
inline constexpr std::string_view Chance = "arena.chance";
inline constexpr std::string_view MovePower = "arena.power";
inline constexpr std::string_view Points = "arena.points";
inline constexpr std::string_view HasFighter = "arena.hasFighter";
inline constexpr std::string_view HasRoll = "arena.hasRoll";
inline constexpr std::string_view RolledHealth = "arena.roll.health";
inline constexpr std::string_view RolledAttack = "arena.roll.attack";
inline constexpr std::string_view RolledChance = "arena.roll.chance";
inline constexpr std::string_view RolledMovePower = "arena.roll.power";
inline constexpr std::string_view BestLevel = "arena.bestLevel";  ///< Outlives the run.

}  // namespace cw::BattleKeys
