#pragma once

#include "platform/scene/event.h"

#include <string>
#include <vector>

namespace cw {

template <class T>
class Schema;
class AnimationClip;
class HoverFeedback3D;
class Text;

struct FighterStats {
    /// Percent. Any nearer to certainty, and the other side would hardly get a turn.
    static constexpr float MaxExtraTurnChance = 80;

    float maxHealth = 100;
    float health = 100;          ///< 0 is beaten.
    float attack = 10;           ///< The damage of a move of power 1.
    float extraTurnChance = 50;  ///< Percent chance to attack again.

    static void Describe(Schema<FighterStats>& schema);
};

struct AttackMove {
    std::string name;
    Ref<AnimationClip> clip;  ///< Optional.
    float power = 1;          ///< Multiplies the attacker's attack.

    static void Describe(Schema<AttackMove>& schema);
};

/// One designed rung of the arena's ladder.
struct BattleLevel {
    std::string name;
    FighterStats enemy;
    std::vector<AttackMove> moves;
    Event<> onVictory;  ///< At every victory over this level, not only the first.

    static void Describe(Schema<BattleLevel>& schema);
};

/// The line of the points shop that sells power for one move.
struct MoveShopRow {
    std::string name;  ///< Of the move.
    Ref<Text> text;
    Ref<HoverFeedback3D> button;

    static void Describe(Schema<MoveShopRow>& schema);
};

}  // namespace cw
