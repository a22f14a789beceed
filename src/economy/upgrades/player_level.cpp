/*
 * Turns experience into levels, up to a cap set by how many upgrade levels exist. AddXP pays for
 * level after level through LevelUp and then stores the level and the remainder together.
 * ApplyLevel derives the requirement and the highest-level state from the level and the cap, so it
 * must run after either changes. The upgrade manager supplies the definitions behind the cap and
 * receives an offer request at each level-up.
 */
#include "economy/upgrades/player_level.h"

#include "economy/upgrades/upgrade_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

constexpr const char* LevelKey = "player.level";
constexpr const char* XpKey = "player.xp";

}  // namespace

void PlayerLevel::Describe(Schema<PlayerLevel>& schema)
{
    schema.Field("baseXp", &PlayerLevel::baseXp);
    schema.Field("xpExponent", &PlayerLevel::xpExponent);
    schema.Field("levelText", &PlayerLevel::levelText);
    schema.Field("onLevelUp", &PlayerLevel::onLevelUp);
    schema.Field("onMaxLevel", &PlayerLevel::onMaxLevel);
    schema.Action("OfferUnclaimedUpgrade", &PlayerLevel::OfferUnclaimedUpgrade);
    schema.Action("AddXP", &PlayerLevel::AddXP);
    schema.Action("RefreshMaxLevel", &PlayerLevel::RefreshMaxLevel);
    schema.Action("ResetProgress", &PlayerLevel::ResetProgress);
    schema.Action("UpdateText", &PlayerLevel::UpdateText);
    schema.Action("AddFiftyXp", &PlayerLevel::AddFiftyXp);
    schema.Action("LevelUpNow", &PlayerLevel::LevelUpNow);
    schema.Action("LogCurve", &PlayerLevel::LogCurve);
}

float PlayerLevel::Progress() const
{
    // The requirement is 0 at the highest level, which reads as complete instead of dividing by
    // zero.
    return xpToNext == 0 ? 1 : static_cast<float>(xp) / static_cast<float>(xpToNext);
}

void PlayerLevel::AddXP(int amount)
{
    if (isMaxLevel) {
        Log::Info("Experience counts for nothing at the highest level");
        return;
    }
    using Limits = std::numeric_limits<int>;
    // The sum is taken in 64 bits and then clamped, because overflow of a signed int is undefined.
    xp = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{xp} + amount, Limits::min(), Limits::max()));
    Log::Info("Gained {} experience: {} of {}", amount, xp, xpToNext);
    // With the default curve, 450 experience at level 1 pays 100, then 283, and leaves 67 at level
    // 3. The test of isMaxLevel is needed to stop: at the top both numbers are 0, and 0 >= 0 would
    // hold forever.
    while (xp >= xpToNext && !isMaxLevel)
        LevelUp();
    PlayerPrefs::SetInt(LevelKey, level);
    PlayerPrefs::SetInt(XpKey, xp);
    PlayerPrefs::Save();
    UpdateText();
}

void PlayerLevel::OfferUnclaimedUpgrade() const
{
    const auto upgrades = UpgradeManager::Instance();
    if (!upgrades)
        return;
    // Each level after the first is worth one upgrade. At level 5 with three upgrade levels taken,
    // 4 - 3 leaves 1, so an offer opens. Several unclaimed upgrades still open just one offer per
    // call.
    int unclaimed = level - 1;
    for (const auto& definition : upgrades->GetAll())
        unclaimed -= UpgradeManager::LevelOf(definition);
    if (unclaimed > 0)
        upgrades->Offer();
}

void PlayerLevel::RefreshMaxLevel()
{
    // Call this after the manager's definitions change, since the cap does not follow them by
    // itself.
    ComputeMaxLevel();
    ApplyLevel();
    UpdateText();
}

void PlayerLevel::ResetProgress()
{
    PlayerPrefs::DeleteKey(LevelKey);
    PlayerPrefs::DeleteKey(XpKey);
    level = 1;
    xp = 0;
    RefreshMaxLevel();
    Log::Info("Level and experience were reset");
}

void PlayerLevel::UpdateText()
{
    if (levelText)
        levelText->text = isMaxLevel ? "Top level" : Format("Level {}  ·  {} / {} XP", level, xp, xpToNext);
}

void PlayerLevel::LevelUpNow()
{
    if (!isMaxLevel)
        AddXP(xpToNext - xp);
}

void PlayerLevel::LogCurve() const
{
    constexpr int levelsShown = 20;
    Log::Info("Experience needed to leave each level:");
    for (int shown = 1; shown <= levelsShown; ++shown)
        Log::Info("  {}: {}", shown, CurveAt(shown));
}

void PlayerLevel::Start()
{
    // The cap must come first: clamped against its initial 1, any stored level would fall back to
    // 1.
    ComputeMaxLevel();
    level = Mathf::ClampInt(PlayerPrefs::GetInt(LevelKey, 1), 1, levelCap);
    xp = PlayerPrefs::GetInt(XpKey);
    ApplyLevel();
    UpdateText();
    Log::Info("Level {} of {}, with {} of {} experience", level, levelCap, xp, xpToNext);
}

int PlayerLevel::CurveAt(int atLevel) const
{
    // With the defaults, level 2 needs 100 * 2^1.5 = 282.8, rounded to 283.
    return Mathf::RoundToInt(static_cast<float>(baseXp) * std::pow(static_cast<float>(atLevel), xpExponent));
}

void PlayerLevel::ComputeMaxLevel()
{
    levelCap = 1;
    const auto upgrades = UpgradeManager::Instance();
    if (!upgrades) {
        Log::Warning("Without upgrades there are no levels to gain");
        return;
    }
    // Three upgrades with a maximum of 3 make the cap 1 + 9 = 10, because level 1 itself grants no
    // upgrade.
    for (const auto& definition : upgrades->GetAll())
        levelCap += definition ? definition->maxLevel : 0;
    Log::Info("{} upgrade levels make {} the highest level", levelCap - 1, levelCap);
}

void PlayerLevel::ApplyLevel()
{
    isMaxLevel = level >= levelCap;
    xpToNext = isMaxLevel ? 0 : std::max(baseXp, CurveAt(level));
    if (isMaxLevel)
        xp = 0;
}

void PlayerLevel::LevelUp()
{
    // The subtraction must precede ApplyLevel, which replaces xpToNext with the requirement of the
    // new level.
    xp -= xpToNext;
    ++level;
    ApplyLevel();
    Log::Info("Reached level {} of {}", level, levelCap);
    if (isMaxLevel)
        onMaxLevel.Invoke();
    onLevelUp.Invoke(level);
    if (const auto upgrades = UpgradeManager::Instance())
        upgrades->Offer();
}

}  // namespace cw
