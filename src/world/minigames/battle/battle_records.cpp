/*
 * Registers the fields of the battle's data records with the schema, each under a string name. The
 * records hold no logic; the battle and the shop read and change them directly.
 */
#include "world/minigames/battle/battle_records.h"

#include "interaction/feedback/hover_feedback_3d.h"
#include "platform/animation/animation_clip.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void FighterStats::Describe(Schema<FighterStats>& schema)
{
    schema.Field("maxHealth", &FighterStats::maxHealth);
    schema.Field("health", &FighterStats::health);
    schema.Field("attack", &FighterStats::attack);
    schema.Field("extraTurnChance", &FighterStats::extraTurnChance);
}

void AttackMove::Describe(Schema<AttackMove>& schema)
{
    schema.Field("name", &AttackMove::name);
    schema.Field("clip", &AttackMove::clip);
    schema.Field("power", &AttackMove::power);
}

void BattleLevel::Describe(Schema<BattleLevel>& schema)
{
    schema.Field("name", &BattleLevel::name);
    // The enemy and the moves are records themselves, described by their own Describe functions
    // above.
    schema.Field("enemy", &BattleLevel::enemy);
    schema.Field("moves", &BattleLevel::moves);
    // Invoked by BattleManager::Victory just before the manager's own onVictory.
    schema.Field("onVictory", &BattleLevel::onVictory);
}

void MoveShopRow::Describe(Schema<MoveShopRow>& schema)
{
    schema.Field("name", &MoveShopRow::name);
    schema.Field("text", &MoveShopRow::text);
    schema.Field("button", &MoveShopRow::button);
}

}  // namespace cw
