/*
 * Does all its work in Start: one roll goes to both the label and the player's level, and a
 * missing label or level skips just its own step.
 */
#include "interaction/feedback/xp_reward_popup.h"

#include "economy/upgrades/player_level.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void XpRewardPopup::Describe(Schema<XpRewardPopup>& schema)
{
    schema.Field("minXp", &XpRewardPopup::minXp);
    schema.Field("maxXp", &XpRewardPopup::maxXp);
    schema.Field("label", &XpRewardPopup::label);
}

void XpRewardPopup::Start()
{
    constexpr float lifetime = 2;
    // With `minXp` 5 and `maxXp` 8 the roll gives 5, 6 or 7.
    amount = Random::Range(minXp, maxXp);
    if (label)
        label->text = Format("+{} XP", amount);
    playerLevel = PlayerLevel::Instance();
    if (playerLevel)
        playerLevel->AddXP(amount);
    Destroy(gameObject, lifetime);
}

}  // namespace cw
