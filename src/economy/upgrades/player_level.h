#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Text;

/// The player's level and experience. Each level-up opens an upgrade offer, and the highest level is just enough to
/// raise every upgrade to its maximum.
class PlayerLevel : public Behaviour, public Singleton<PlayerLevel> {
public:
    int baseXp = 100;  ///< Leaving level L takes baseXp * L^xpExponent, and never less than baseXp.
    float xpExponent = 1.5f;
    Ref<Text> levelText;
    Event<int> onLevelUp;  ///< With the new level.
    Event<> onMaxLevel;

    static void Describe(Schema<PlayerLevel>& schema);

    int Level() const { return level; }
    int Xp() const { return xp; }
    /// 0 at the highest level.
    int XpToNext() const { return xpToNext; }
    bool IsMaxLevel() const { return isMaxLevel; }
    float Progress() const;

    /// A large amount raises several levels, each with its own events and offer.
    void AddXP(int amount);
    /// Offers again when the player has had more level-ups than upgrades, as after quitting with the cards up.
    void OfferUnclaimedUpgrade() const;
    void RefreshMaxLevel();
    void ResetProgress();
    void UpdateText();

    void AddFiftyXp() { AddXP(50); }
    void LevelUpNow();
    void LogCurve() const;

private:
    void Awake() override { (void)ClaimInstanceOrDestroy(); }
    void Start() override;
    int CurveAt(int atLevel) const;
    void ComputeMaxLevel();
    /// Derives the requirement and the highest-level state from `level`.
    void ApplyLevel();
    void LevelUp();

    int level = 1;
    int xp = 0;
    int xpToNext = 0;
    int levelCap = 1;
    bool isMaxLevel = false;
};

}  // namespace cw
