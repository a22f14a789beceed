#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"
#include "world/minigames/battle/battle_records.h"

namespace cw {

class Animation;
class AudioClip;
class AudioSource;
class Graphic;
class RectTransform;
class Slider;

/// The arena. The player rolls and adopts a fighter, which fights its own way up a ladder of designed levels and then
/// endless ones. Each victory earns a point to spend on it; a defeat ends the run, and only the best level is kept.
///
/// Every reference to the scene is optional. Keep it on an object that stays active, or a battle stalls.
class BattleManager : public Behaviour {
public:
    // The rules.
    float rollHealthMin = 50, rollHealthMax = 200;
    float rollAttackMin = 5, rollAttackMax = 20;
    float rollChanceMin = 20, rollChanceMax = 80;
    float rollPowerMin = 0.5f, rollPowerMax = 2.5f;
    Ref<GameObject> playerFighter, enemyFighter;
    Ref<Animation> playerAnimation, enemyAnimation;  ///< A side without one deals no damage.
    std::vector<AttackMove> playerMoves, enemyMoves;
    FighterStats playerStats, enemyStats;
    std::vector<BattleLevel> levels;
    float turnDelay = 1.5f;     ///< Seconds from a hit to the other side's attack; half that to an extra turn.
    float attackWindup = 0.4f;  ///< Seconds from the start of an attack to its hit.
    Event<> onBattleStarted, onBattleEnded, onDefeat, onVictory;

    // What the audience sees and hears.
    Ref<Text> bestLevelText;
    Ref<Text> rolledHealthText, rolledAttackText, rolledChanceText;
    std::vector<Ref<Text>> rolledMoveTexts;
    Ref<Slider> playerHealthBar, enemyHealthBar;
    Ref<Text> levelTitleText;
    Color levelTitleColor = Color::White;
    Color defeatColor = Color::Red;
    Color levelUpColor = Color::Green;
    float bannerShakeStrength = 5;
    float bannerShakeDuration = 1;
    std::vector<Ref<GameObject>> hitEffects;  ///< Each hit shows one more, until they are all hidden again.
    Ref<AudioSource> sfxSource;
    std::vector<Ref<AudioClip>> attackSounds, hitSounds;
    float pitchJitter = 0.1f;
    float knockbackMagnitude = 0.05f;  ///< Metres along each axis.
    float knockbackDuration = 0.2f;

    // The points shop.
    Ref<Text> maxHealthText, attackText, chanceText;
    Ref<HoverFeedback3D> maxHealthButton, attackButton, chanceButton;
    std::vector<MoveShopRow> moveRows;
    Color normalTextColor = Color::White;
    Color previewTextColor = Color::Green;
    Color unavailableColor = Color::Grey;

    static void Describe(Schema<BattleManager>& schema);

    int Points() const { return points; }
    /// From 0. At or past the end of `levels`, the level is endless.
    int LevelIndex() const { return levelIndex; }
    int BestLevelIndex() const { return bestLevelIndex; }
    bool HasFighter() const { return hasFighter; }
    bool HasRolledFighter() const { return hasRolledFighter; }
    bool InBattle() const { return inBattle; }

    void RollFighter();
    void RollFighterWithLog();
    /// The roll stays on offer: adopting it again undoes what was bought since.
    void AdoptRolledFighter();

    /// Refused, with a warning, without a fighter or during a battle.
    void StartBattle();
    /// Stops the attack under way too, and raises no event.
    void StopBattle();
    void NextLevel();
    /// Makes that designed level the enemy, without changing LevelIndex.
    void LoadLevel(int index);
    /// Makes the enemy a slightly tougher copy of the last designed one, so endless levels do not compound.
    void BuildEndlessEnemy();
    static float RollEndlessExtraTurnChance();

    /// Clears the ring, and shows the player's fighter at full health.
    void ResetArena();
    /// Back to the first level and the authored stats. Points and move powers stay, and nothing is stored.
    void RestartFromFirstLevel();
    /// As RestartFromFirstLevel, and the points and move powers go too.
    void SoftResetRun();
    /// Forgets the run, in storage too. The fighters' objects and the texts are left to the caller.
    void ResetRun();
    void ResetBestLevel();
    void ReloadBestLevel();
    void SaveProgress();
    void LoadProgress();

    // Tuning. Heal and the move powers are not stored at once.
    void AddMaxHealth(float amount);
    void Heal(float amount);
    void AddAttack(float amount);
    void AddExtraTurnChance(float amount);
    void SetMovePower(const std::string& name, float value, bool ofPlayer);
    void AddMovePower(const std::string& name, float delta, bool ofPlayer);

    /// The health bars and the level's title.
    void RefreshBars();
    void ShowRolledFighter();
    void UpdateBestLevelText();
    void RefreshProgressUi();
    void PlayRandomSound(const std::vector<Ref<AudioClip>>& clips);
    void ShowRandomHitEffect();
    void HideHitEffects();

    void RefreshShop();
    /// Each costs one point, and answers whether it bought. The chance is sold even at its cap.
    bool BuyMaxHealth();
    bool BuyAttack();
    bool BuyExtraTurnChance();
    bool BuyMovePower(const std::string& name);
    /// Show what a purchase would give, if there is a point for it.
    void PreviewMaxHealth();
    void PreviewAttack();
    void PreviewExtraTurnChance();
    void PreviewMovePower(const std::string& name);
    void RestoreMaxHealthText();
    void RestoreAttackText();
    void RestoreExtraTurnChanceText();
    void RestoreMovePowerText(const std::string& name);

private:
    /// A button of the shop, with the colour it has while it can buy.
    struct ShopButton {
        Ref<Graphic> graphic;
        Color color;

        ShopButton() = default;
        explicit ShopButton(Ref<HoverFeedback3D> button);
        void Tint(bool available, Color unavailable) const;
    };

    static void DescribePresentation(Schema<BattleManager>& schema);
    static void DescribeShop(Schema<BattleManager>& schema);

    void Start() override;
    bool IsDesignedLevel(int index) const { return index >= 0 && index < std::ssize(levels); }
    void LoadCurrentEnemy();
    void RestoreBaseFighter();
    void SetPlayerMovePowers(const std::vector<float>& powers);
    /// Null when there is none; the second also warns.
    AttackMove* FindMove(const std::string& name, bool ofPlayer);
    AttackMove* RequireMove(const std::string& name, bool ofPlayer);
    void SaveRoll() const;
    void LoadRoll();
    void DeleteStoredRun() const;

    Routine BattleLoopRoutine();
    Routine AttackRoutine(bool playerAttacks);
    void Victory();
    void Defeat();

    std::string LevelTitle(int index) const;
    void RecordTitleLook();
    void ShowBanner(std::string text, Color color);
    void StopBanner();
    Routine KnockbackRoutine(Ref<Transform> fighter);
    Routine UiShakeRoutine(Ref<RectTransform> rect, std::string text, Color color);

    void SetupShop();
    /// A move's operations are given its `name`.
    template <class Buy, class Show, class... MoveName>
    void ListenTo(Ref<HoverFeedback3D> button, Buy buy, Show preview, Show restore, MoveName... name);
    Ref<Text> MoveRowText(const std::string& name) const;
    bool CheckPointToSpend() const;
    void CompletePurchase(Ref<Text> row, const std::string& bought);
    void ShowValue(Ref<Text> row, std::string value) const;
    void ShowPreview(Ref<Text> row, std::string value) const;
    Routine TextPunchRoutine(Ref<Text> text);

    int points = 0;
    int levelIndex = 0;
    int bestLevelIndex = 0;
    bool hasFighter = false;
    bool hasRolledFighter = false;
    float rolledHealth = 0, rolledAttack = 0, rolledChance = 0;
    std::vector<float> rolledMovePowers;
    bool inBattle = false;
    RoutineHandle battleRoutine, bannerRoutine;

    // As authored, recorded at Start.
    FighterStats baseStats;
    std::vector<float> baseMovePowers;
    Vector3 playerHome, enemyHome;
    Vector2 titleAnchoredPosition;
    ShopButton maxHealthButtonColor, attackButtonColor, chanceButtonColor;
    std::vector<ShopButton> moveButtonColors;
};

}  // namespace cw
