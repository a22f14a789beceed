/*
 * Plays short scenes in which the player earns money, activity counts and experience, and checks
 * what upgrades change. A test calls Face to build a player, a machine and the services, drives
 * them with key presses or direct calls, and lets time pass with Step and Run. Two tests quit and
 * call Face again to see what the stored data brings back.
 */
#include "economy/achievements/activity_counter.h"
#include "economy/income/payout_console.h"
#include "economy/income/slot_income_generator.h"
#include "economy/upgrades/player_level.h"
#include "economy/upgrades/upgrade_manager.h"
#include "economy/upgrades/upgrade_scaled_timer.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/feedback/hover_feedback_3d.h"
#include "interaction/hands_test.h"
#include "interaction/tools/click_hit_tool.h"
#include "platform/math/random.h"
#include "platform/online/achievement_service.h"
#include "platform/storage/player_prefs.h"
#include "player/controller/sprint_stamina.h"
#include "world/creatures/wandering_creature.h"

namespace cw {
namespace {

class Earning : public HandsTest {
protected:
    Earning()
    {
        // Components refer to a definition by its key, test_a, while Find and GetLevel take its
        // id, A. The maximum of 1 lets a single pick use up B.
        game.AddContent("data/test.yaml", "UpgradeDefinition: {test_a: {id: A}, test_b: {id: B, maxLevel: 1}}");
    }

    /// The machine stands before the player, and is made before the upgrade manager.
    template <class T>
    Ref<T> Face(const std::string& components)
    {
        // The argument is spliced into a YAML flow mapping, so it must be comma-separated entries
        // without outer braces. An empty string leaves the machine bare.
        AddPlayerAnd("- {position: [0, 0, 2], boxCollider: {}, children: [{name: L0}, {name: L1}], components: {" +
                     components + R"(}}
- name: Services
  components:
    MoneyWallet: {}
    ActivityCounter: {}
    PlayerLevel: {}
    UpgradeManager: {definitions: [test_a, test_b], offerSlots: [{clickTarget: Card}, {clickTarget: Other card}]}
  children: [{name: Card, components: {HoverFeedback3D: {}}}, {name: Other card, components: {HoverFeedback3D: {}}}])");
        // Searches the whole scene, so T may also sit on the services object, as PlayerLevel does.
        return FindObjectOfType<T>();
    }

    static void Upgrade() { UpgradeManager::Instance()->ApplyUpgrade(UpgradeManager::Instance()->Find("A")); }
    static float Money() { return MoneyWallet::Instance()->Money(); }
};

TEST_F(Earning, TheConsoleTakesACritterRunsItsLightsAndPays)
{
    const auto console = Face<PayoutConsole>("PayoutConsole: {lights: [L0, L1], payoutUpgrade: test_a}");
    player.Press(KeyCode::E);
    EXPECT_EQ(console->state, PayoutConsoleState::Idle);

    eye->StartCarrying();
    game.Step();
    player.Press(KeyCode::E);
    player.Press(KeyCode::E);
    EXPECT_FALSE(eye->IsCarrying() || console->CanInteract());
    game.Run(0.25f);
    EXPECT_TRUE(!GameObject::Find("L0") && GameObject::Find("L1"));
    console->Arm();
    EXPECT_TRUE(GameObject::Find("L0") && !GameObject::Find("L1"));

    console->Run();
    game.Run(0.25f);
    Upgrade();
    Random::Script({0, 1});
    player.Press(KeyCode::E);
    EXPECT_EQ(Money(), 10) << "10.5 rounds to even";
    // This payout adds 21 to the 10 already stored. Had the first been rounded up to 11, the sum
    // would be 32.
    console->Payout();
    EXPECT_EQ(Money(), 31);
    EXPECT_EQ(ActivityCounter::Instance()->Count(), 2);
}

TEST_F(Earning, TheWheelPaysForEachRunnerAndGivesThemBack)
{
    const auto wheel =
        Face<SlotIncomeGenerator>("SlotIncomeGenerator: {}, SlotGeneratorInteractable: {useCustomPrompt: true}");
    // The wheel takes three: the fourth press of E is refused, and R gives nothing back while the
    // hands are full.
    for (int i = 0; i < 4; ++i) {
        eye->StartCarrying();
        game.Step();
        player.Press(KeyCode::E);
    }
    player.Press(KeyCode::R);
    EXPECT_EQ(wheel->Count(), 3) << "the fourth is still in the player's hands";

    eye->StopCarrying();
    game.Step();
    player.Press(KeyCode::R);
    EXPECT_TRUE(eye->IsCarrying());
    // One runner was taken back, so two are left to earn the 4.
    game.Run(25);
    EXPECT_EQ(Money(), 4);
}

TEST_F(Earning, ExperienceCarriesOverAndEachLevelOffersWhatIsLeft)
{
    auto level = Face<PlayerLevel>("");
    int offers = 0;
    UpgradeManager::Instance()->onOffer.AddListener(nullptr, [&] { ++offers; });
    Random::Script({0, 0, 1, 0});
    // Two level-ups use 383 of the 400 points and the other 17 carry over.
    level->AddXP(400);
    EXPECT_EQ(std::tuple(level->Level(), level->Xp(), offers), std::tuple(3, 17, 2));

    GameObject::Find("Card")->GetComponent<HoverFeedback3D>()->OnClick().Invoke();
    // A is still at 0, so the clicked card held B, which is now used up and cannot fill a card in
    // the next offer.
    EXPECT_EQ(UpgradeManager::Instance()->GetLevel("A"), 0);
    level->LevelUpNow();
    EXPECT_FALSE(GameObject::Find("Other card")) << "B is at its maximum";

    game.Quit();
    level = Face<PlayerLevel>("");
    EXPECT_EQ(std::pair(level->Level(), UpgradeManager::Instance()->GetLevel("B")), std::pair(4, 1));
    // Level 5 is the last: the surplus is dropped instead of being kept as Xp, and Progress reads
    // full.
    level->AddXP(1000000);
    EXPECT_EQ(std::tuple(level->Level(), level->Xp(), level->Progress()), std::tuple(5, 0, 1.0f));
}

TEST_F(Earning, UpgradesApplyAtOnceAndAfterARestart)
{
    const std::string users =
        "SprintStamina: {SpeedUpgrade: test_a, MaxStamina: 5}, UpgradeScaledTimer: {timerUpgrade: test_a}";
    const auto timer = Face<UpgradeScaledTimer>(users);
    timer->StartTimer();
    game.Run(9.5f);
    // The timer is already under way, so it has to heed the upgrade now and not at its next start.
    Upgrade();
    game.Step();
    EXPECT_FALSE(timer->running);
    EXPECT_FLOAT_EQ(SprintStamina::Instance()->RunSpeed, 8.8f);

    game.Quit();
    // No upgrade is applied in this second scene, so the speed comes from the stored level,
    // although SprintStamina is made before the manager.
    EXPECT_FLOAT_EQ(Face<SprintStamina>(users)->WalkSpeed, 4.4f);
}

TEST_F(Earning, TheMalletCountsNoCritterThatAHunterHasJustTaken)
{
    const auto critter = Face<WanderingCreature>("WanderingCreature: {}");
    const auto mallet = game.Add<ClickHitTool>("- components: {ClickHitTool: {rayOrigin: ., layerMask: Everything}}");
    game.Step();
    critter->Take();
    // No step runs between Take and Swing, so the critter has had no frame in which to leave the
    // mallet's reach.
    mallet->Swing();
    EXPECT_EQ(ActivityCounter::Instance()->Count(), 0);
}

TEST_F(Earning, ActivityAchievementsWaitForTheServiceAndAreKept)
{
    const auto counter = Face<ActivityCounter>("");
    AchievementService::Get().SetValid(false);
    for (int i = 0; i < 20; ++i)
        counter->Increment();
    game.Step();
    EXPECT_FALSE(AchievementService::Get().HasAchievement("activity_10"));

    // Nothing is incremented from here on: the waiting achievements must be granted from the count
    // already reached, and 20 meets activity_20 exactly.
    AchievementService::Get().SetValid(true);
    game.Step();
    game.Restart();
    EXPECT_TRUE(AchievementService::Get().HasAchievement("activity_20"));
    EXPECT_FALSE(AchievementService::Get().HasAchievement("activity_50"));
}

}  // namespace
}  // namespace cw
