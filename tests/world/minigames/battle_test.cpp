/*
 * Plays turn-based battles between a rolled fighter and the enemies of a small arena, and checks
 * timing, rewards, stored progress, the shop and the terminal that drives it all. The minimum and
 * maximum of every roll are equal, so the expected numbers can be worked out by hand. A typical
 * test adopts a fighter, fights, and then looks at the stats and texts. Reopen restarts the game
 * and builds the arena again, so what is seen after it comes from the stored preferences.
 */
#include "interaction/feedback/hover_feedback_3d.h"
#include "platform/math/random.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "support/game_test.h"
#include "world/minigames/battle/battle_keys.h"
#include "world/minigames/battle/battle_manager.h"
#include "world/minigames/battle/battle_terminal.h"

namespace cw {
namespace {

using testing::ElementsAre;

// Every roll is the same, and deals 20 a hit without extra turns: it beats Easy in two hits, and loses to Hard.
constexpr const char* Arena = R"(
- name: Arena
  components:
    BattleManager:
      rollHealthMin: 60
      rollHealthMax: 60
      rollAttackMin: 10
      rollAttackMax: 10
      rollChanceMin: 0
      rollChanceMax: 0
      rollPowerMin: 2
      rollPowerMax: 2
      playerFighter: Ours
      enemyFighter: Theirs
      playerAnimation: Ours
      enemyAnimation: Theirs
      playerMoves: [{name: Jab}]
      levels:
        - {name: Easy, enemy: {maxHealth: 40, attack: 5, extraTurnChance: 0}, moves: [{name: Nip}]}
        - {name: Hard, enemy: {maxHealth: 1000, attack: 30, extraTurnChance: 0}, moves: [{name: Bite}]}
      levelTitleText: Title
      bestLevelText: Best
      enemyHealthBar: Bar
      hitEffects: [Spark, Star]
      attackText: Attack
      attackButton: Attack/Buy
      moveRows: [{name: Jab, text: Jab, button: Jab/Buy}]
    BattleTerminal: {}
  children:
    - {name: Ours, position: [-1, 0, 0], components: {Animation: {}}}
    - {name: Theirs, position: [1, 0, 0], components: {Animation: {}}}
    - {name: Title, text: "", rect: {at: [3, 4]}}
    - {name: Best, text: ""}
    - {name: Bar, prefab: ui/bar}
    - {name: Spark}
    - {name: Star}
    - {name: Attack, prefab: minigames/shop_row}
    - {name: Jab, prefab: minigames/shop_row}
)";

class Battle : public GameTest {
protected:
    Ref<BattleManager> arena;
    Ref<BattleTerminal> terminal;
    // Names of the events in the order in which they were raised, so both the order and any repeat
    // can be checked.
    std::vector<std::string> heard;

    void SetUp() override { Open(); }

    void Open()
    {
        arena = game.Add<BattleManager>(Arena);
        terminal = arena->GetComponent<BattleTerminal>();
        game.Step(3);
    }

    void Reopen()
    {
        game.Restart();
        Open();
    }

    // The fighter gets 60 health, an attack of 10, no chance of an extra turn and a move power of
    // 2, hence 10 x 2 = 20 damage a hit.
    void Adopt()
    {
        arena->RollFighter();
        arena->AdoptRolledFighter();
        game.Step();
    }

    void Fight()
    {
        arena->StartBattle();
        // A battle that outlasts 30 s fails here. The assertion leaves this helper but not the
        // test that called it.
        ASSERT_TRUE(game.RunUntil([&] { return !arena->InBattle(); }, 30));
    }

    void GivePoints(int points)
    {
        // The points go through the store, so they have to be written before LoadProgress reads
        // them. The shop is refreshed last because its buttons depend on the balance.
        PlayerPrefs::SetInt(BattleKeys::Points, points);
        arena->LoadProgress();
        arena->RefreshShop();
    }

    void Hear(Event<>& event, std::string name)
    {
        // The name is captured by copy because the listener runs long after Hear has returned.
        event.AddListener(nullptr, [this, name] { heard.push_back(name); });
    }
};

TEST_F(Battle, SidesTakeTurnsAndAnExtraTurnComesInHalfTheTime)
{
    Adopt();
    // With 1000 health the enemy outlasts the whole timeline, and its attack of 5 takes the player
    // from 60 to 55 in one hit.
    arena->enemyStats = {1000, 1000, 5, 0};
    // The chance is certain for the first hit and is set to 0 after it, so exactly one extra turn
    // follows.
    arena->playerStats.extraTurnChance = 100;
    Random::Script({1});
    arena->StartBattle();
    game.Run(0.85f);
    EXPECT_EQ(arena->enemyStats.health, 1000);
    // The first hit lands between 0.85 s and 1 s after the start, and the bar must show it as
    // well.
    game.Run(0.15f);
    EXPECT_EQ(arena->enemyHealthBar->Value(), 980);

    arena->playerStats.extraTurnChance = 0;
    // The extra turn strikes within 1.15 s of the last check. The enemy's answer takes longer: it
    // has not landed 1.7 s after that, but has after another 0.6 s.
    game.Run(1.15f);
    EXPECT_EQ(arena->enemyStats.health, 960);
    game.Run(1.7f);
    EXPECT_EQ(arena->playerStats.health, 60);
    game.Run(0.6f);
    EXPECT_EQ(arena->playerStats.health, 55);
    // The fighter moves for its attack and must end up where the arena placed it, at x = -1.
    EXPECT_EQ(arena->playerFighter->transform->Position(), Vector3::Left);
    EXPECT_TRUE(arena->hitEffects[0]->ActiveSelf() && arena->hitEffects[1]->ActiveSelf());
}

// Each of these calls must also cancel the hit that is already on its way, or it would strike
// after the battle is over.
TEST_F(Battle, NoHitLandsAfterABattleIsStoppedDuringTheWindUp)
{
    for (const auto stop :
         {&BattleManager::StopBattle, &BattleManager::ResetArena, &BattleManager::SoftResetRun,
          &BattleManager::RestartFromFirstLevel, &BattleManager::ResetRun, &BattleManager::NextLevel}) {
        // Every pass begins with a newly adopted fighter, whatever the previous call did to the
        // run.
        Adopt();
        arena->StartBattle();
        // A hit lands no earlier than 0.85 s, so 0.7 s falls inside the wind-up.
        game.Run(0.7f);
        (*arena.*stop)();
        game.Run(3);
        EXPECT_FALSE(arena->InBattle());
        // Some of the calls may change the stats themselves, so health is compared with the
        // current maximum and not with a fixed number.
        EXPECT_EQ(arena->playerStats.health, arena->playerStats.maxHealth);
        EXPECT_EQ(arena->enemyStats.health, arena->enemyStats.maxHealth);
    }
}

// Easy takes two hits, so the enemy has a turn in between. That turn must pass without damage and
// without holding up the battle.
TEST_F(Battle, AnEnemyWithoutAnAnimationDealsNoDamage)
{
    Adopt();
    arena->enemyAnimation = nullptr;
    Fight();
    EXPECT_EQ(arena->Points(), 1);
    EXPECT_EQ(arena->playerStats.health, 60);
}

TEST_F(Battle, EveryVictoryOverALevelPaysAndRaisesItsEventsInOrder)
{
    Adopt();
    Hear(arena->onBattleEnded, "ended");
    Hear(arena->onVictory, "victory");
    Hear(arena->levels[0].onVictory, "level");
    Fight();
    // The level is not advanced, so beating the same enemy again must pay a second point.
    Fight();
    EXPECT_EQ(arena->Points(), 2);
    EXPECT_THAT(heard, ElementsAre("level", "victory", "ended", "level", "victory", "ended"));
}

// Hard hits for 30, so the 60 health is gone after two hits, long before its own 1000 could be
// worn down. The point won against Easy is lost with the run.
TEST_F(Battle, ADefeatLeavesOnlyTheBestLevel)
{
    Adopt();
    Fight();
    arena->NextLevel();
    Fight();
    EXPECT_EQ(arena->levelTitleText->text, "Knocked out!");
    // Health and move power fall back to 100 and 1, which are not the rolled 60 and 2.
    EXPECT_EQ(arena->playerStats.maxHealth, 100);
    EXPECT_EQ(arena->playerMoves[0].power, 1);
    game.Run(1.6f);
    EXPECT_EQ(arena->levelTitleText->text, "Easy");
    EXPECT_EQ(arena->levelTitleText->color, Color::White);

    Reopen();
    EXPECT_FALSE(arena->HasFighter() || arena->HasRolledFighter());
    EXPECT_EQ(arena->Points(), 0);
    // Hard counts as the best level because it was reached, although it was not beaten.
    EXPECT_EQ(arena->bestLevelText->text, "Best: Hard");
    arena->ResetBestLevel();
    Reopen();
    EXPECT_EQ(arena->bestLevelText->text, "No record yet");
}

// The arena defines two levels, so advancing nine times ends eight levels beyond the last one.
TEST_F(Battle, EndlessEnemiesDoNotCompoundAndBannersEndWhereTheTitleWas)
{
    for (int level = 1; level <= 9; ++level) {
        arena->NextLevel();
        // The next level comes while the banner is still showing, so banners overlap. One that
        // took the title's current place as its home would leave the text displaced.
        game.Run(0.2f);
    }
    // The range is 5 to 10 percent above Hard's 1000. Even 5 percent applied eight times in a row
    // would already give about 1477.
    EXPECT_NEAR(arena->enemyStats.maxHealth, 1075, 25);
    EXPECT_NEAR(arena->enemyStats.attack, 31.65f, 1.35f);
    // The levels themselves must stay untouched, since later enemies are derived from them.
    EXPECT_EQ(arena->levels[1].moves[0].power, 1);
    EXPECT_EQ(arena->bestLevelText->text, "Best: Challenger 10");
    EXPECT_EQ(arena->levelTitleText->color, Color::Green);
    game.Run(1.5f);
    EXPECT_EQ(arena->levelTitleText->GetRectTransform()->anchoredPosition, (Vector2{3, 4}));
}

// A negative level becomes the first one, and a huge one stops at index 1000000, shown as 1000001
// because titles count from 1. The chance is cut from 100 to 80.
TEST_F(Battle, StoredValuesOutOfRangeAreBroughtIntoIt)
{
    for (const auto& [stored, title] :
         {std::pair{-3, "Easy"}, {5, "Challenger 6"}, {std::numeric_limits<int>::max(), "Challenger 1000001"}}) {
        PlayerPrefs::SetInt(BattleKeys::Level, stored);
        PlayerPrefs::SetFloat(BattleKeys::Chance, 100);
        Reopen();
        EXPECT_EQ(arena->levelTitleText->text, title);
        EXPECT_EQ(arena->playerStats.extraTurnChance, 80);
    }
}

TEST_F(Battle, PurchasesAreStoredUntilTheSameRollIsAdoptedAgain)
{
    Adopt();
    // Health rises to 600 and the chance to 78, close enough to its limit of 80 for the purchases
    // below to reach it.
    arena->AddMaxHealth(540);
    arena->AddExtraTurnChance(78);
    GivePoints(5);
    // There is no such move, so the purchase must fail without using a point. The five purchases
    // that follow need all five.
    EXPECT_FALSE(arena->BuyMovePower("Kick"));
    EXPECT_TRUE(arena->BuyMaxHealth() && arena->BuyAttack() && arena->BuyMovePower("Jab"));
    EXPECT_TRUE(arena->BuyExtraTurnChance() && arena->BuyExtraTurnChance());
    EXPECT_FALSE(arena->BuyAttack());

    Reopen();
    EXPECT_EQ(arena->Points(), 0);
    // The purchases turn 600 health into 650, an attack of 10 into 11 and a power of 2 into 2.2.
    EXPECT_EQ(arena->playerStats.health, 650);
    EXPECT_EQ(arena->playerStats.attack, 11);
    EXPECT_EQ(arena->playerStats.extraTurnChance, 80);
    EXPECT_FLOAT_EQ(arena->playerMoves[0].power, 2.2f);

    // The roll is still available after the restart. Adopting it again starts from the rolled
    // values and drops everything that was bought.
    arena->AdoptRolledFighter();
    EXPECT_EQ(arena->playerStats.maxHealth, 60);
    EXPECT_EQ(arena->playerMoves[0].power, 2);
}

TEST_F(Battle, ShopButtonsPreviewAndLightUpOnlyWhileThereIsAPoint)
{
    Adopt();
    const MoveShopRow& jab = arena->moveRows[0];
    const auto face = jab.button->GetComponent<Graphic>();
    // Without a point, selecting the button shows the current value and leaves the face grey.
    jab.button->Select();
    EXPECT_EQ(jab.text->text, "Jab x2.0");
    EXPECT_EQ(face->color, Color::Grey);
    jab.button->Deselect();

    GivePoints(1);
    EXPECT_NE(face->color, Color::Grey);
    // With a point to spend, selecting shows the value after the purchase, and deselecting brings
    // back the present one.
    arena->attackButton->Select();
    EXPECT_EQ(arena->attackText->text, "Attack 11.0");
    arena->attackButton->Deselect();
    EXPECT_EQ(arena->attackText->text, "Attack 10.0");

    // The click spends the single point: the text flashes green, then shows the new value in
    // white, and the button is grey again.
    jab.button->Click();
    EXPECT_EQ(jab.text->color, Color::Green);
    game.Run(0.4f);
    EXPECT_EQ(jab.text->text, "Jab x2.2");
    EXPECT_EQ(jab.text->color, Color::White);
    EXPECT_EQ(face->color, Color::Grey);
}

// One action does different things by state: it starts a battle, moves on to the next level after
// a win, and asks for a fighter when there is none.
TEST_F(Battle, TheTerminalFollowsARunAndAnnouncesEachResultOnce)
{
    Hear(terminal->onWon, "won");
    Hear(terminal->onLost, "lost");
    Hear(terminal->onBattleEnded, "ended");
    terminal->Interact();
    EXPECT_EQ(terminal->GetPrompt(), terminal->noFighterPrompt);

    Adopt();
    terminal->Interact();
    EXPECT_FALSE(terminal->CanInteract());
    game.Run(10);
    EXPECT_EQ(terminal->GetPrompt(), terminal->wonPrompt);
    terminal->Interact();
    EXPECT_EQ(arena->LevelIndex(), 1);
    terminal->Interact();
    game.Run(10);
    EXPECT_EQ(terminal->State(), TerminalState::NoFighter);
    // Each result comes before its "ended", and none is repeated during the seconds that run on
    // after a battle.
    EXPECT_THAT(heard, ElementsAre("won", "ended", "lost", "ended"));
}

TEST_F(Battle, ARestartFreesATerminalWhoseBattleWasStopped)
{
    Adopt();
    terminal->Interact();
    // This stops the arena's battle but not the terminal's state, which still reads InBattle
    // below. The two numbers passed to SetState do not change it either.
    terminal->ResetArenaAction();
    terminal->SetState(5);
    terminal->SetState(-1);
    game.Step();
    EXPECT_EQ(terminal->GetStateName(), "InBattle");

    terminal->RestartAction();
    game.Step();
    EXPECT_EQ(terminal->State(), TerminalState::Ready);
    EXPECT_EQ(arena->playerStats.maxHealth, 100);
    // The restart puts the maximum health at 100 but keeps the power of 2 that came with the
    // adopted fighter.
    EXPECT_EQ(arena->playerMoves[0].power, 2);
}

}  // namespace
}  // namespace cw
