/*
 * Playthroughs of the two games in the yard, the arena's battles and the betting on races. Visitor
 * walks to a game, works its boards as a player would and hands back its manager, whose state is
 * compared with the text on the boards. Money, training and progress are also checked after a
 * restart or a quit, so they depend on what was saved. Chance is kept out by rolling until a
 * fighter is strong enough, or by setting the picked racer's odds.
 */
#include "core/save/save_system.h"
#include "economy/building/placed_object.h"
#include "platform/physics/physics.h"
#include "platform/rendering/camera.h"
#include "playthroughs/yard.h"
#include "world/minigames/battle/battle_manager.h"
#include "world/minigames/race/race_betting_game.h"

namespace cw {
namespace {

using testing::HasSubstr;

class Visitor : public YardPlayer {
public:
    using YardPlayer::YardPlayer;

    // These buttons are on boards standing in the world, so the view is turned to the button
    // before the click. The player has to be near enough already, which the GoTo methods see to.
    void Push(std::string_view button)
    {
        LookAt(WorldPositionOf(button));
        Click(button);
    }

    // The manager is looked up afresh, so call this again after a restart: a Ref from before it
    // belongs to the old scene.
    Ref<BattleManager> GoToArena()
    {
        GoTo({23, 0, -29.8f});
        return FindObjectOfType<BattleManager>();
    }

    Ref<RaceBettingGame> GoToRaces()
    {
        GoTo({27, 0, -13.9f});
        return FindObjectOfType<RaceBettingGame>();
    }

    void RingBell() { Use("/Arena/Terminal"); }

    /// False when it does not end.
    [[nodiscard]] bool WatchBattle(Ref<BattleManager> arena)
    {
        // Goes in steps of 0.05 and gives up after 120, so a battle that hangs fails the test
        // instead of blocking it.
        const bool ended = game.RunUntil([&] { return !arena->InBattle(); }, 120, 0.05f);
        // Lets the boards catch up with the result before their text is read.
        game.Step(2);
        return ended;
    }
};

TEST_F(Playthrough, BattleRunIsKeptOverARestartUntilTheFighterLoses)
{
    Visitor yard{game};
    yard.Start();
    auto arena = yard.GoToArena();
    yard.RingBell();
    EXPECT_THAT(yard.Prompt(), HasSubstr("Adopt a fighter first"));
    EXPECT_FALSE(arena->InBattle());

    // Rolls are random. It goes on until health is at least 120 and attack at least 10, a fighter
    // that can be counted on to win the first battle, as the rest of the test needs.
    do {
        yard.Push("Adoption/Roll");
        yard.Push("Adoption/Adopt");
    } while (arena->playerStats.maxHealth < 120 || arena->playerStats.attack < 10);
    EXPECT_EQ(yard.Read("Card/Health"), yard.Read("Rows/Health"));
    yard.RingBell();
    ASSERT_TRUE(arena->InBattle());
    EXPECT_FALSE(yard.Shows("Adopt"));
    ASSERT_TRUE(yard.WatchBattle(arena));
    ASSERT_EQ(yard.Read("Training/Points"), "1 point");

    const float attack = arena->playerStats.attack;
    yard.Push("Attack/Buy");
    // One point buys a tenth more attack: 10 would become 11.
    EXPECT_FLOAT_EQ(arena->playerStats.attack, attack * 1.1f);
    yard.RingBell();
    EXPECT_EQ(yard.Read("Scoreboard/Title"), "2. Bubblegum");

    yard.Restart();
    arena = yard.GoToArena();
    EXPECT_FLOAT_EQ(arena->playerStats.attack, attack * 1.1f);
    // The point was spent before the restart, so 0 is what must come back, together with the
    // raised attack and the second opponent.
    EXPECT_EQ(yard.Read("Training/Points"), "0 points");
    EXPECT_EQ(yard.Read("Scoreboard/Title"), "2. Bubblegum");
    EXPECT_TRUE(GameObject::Find("/Arena/Show/Champion"));

    // Untrained, it cannot last.
    int reached = 0;
    while (arena->HasFighter()) {
        // Noted before the bell, because after a defeat the run is over. The last value is the
        // level at which the fighter fell, which must also be the best one.
        reached = arena->LevelIndex();
        // Keeps a fighter that goes on winning from holding the test in this loop.
        ASSERT_LT(reached, 20);
        yard.RingBell();
        ASSERT_TRUE(yard.WatchBattle(arena));
        // The bell is rung twice a round: once to start the battle and once to move on from its
        // result.
        yard.RingBell();
    }
    EXPECT_EQ(yard.Read("Scoreboard/Title"), "Knocked out!");
    EXPECT_EQ(yard.Read("Card/Health"), "Health ?");
    EXPECT_EQ(arena->BestLevelIndex(), reached);

    yard.Push("Adoption/Roll");
    yard.Push("Adoption/Adopt");
    yard.RingBell();
    EXPECT_TRUE(arena->InBattle());
    // A new fighter begins at the first opponent with no points: nothing of the lost run carries
    // over.
    EXPECT_EQ(yard.Read("Scoreboard/Title"), "1. Sleepy Sam");
    EXPECT_EQ(yard.Read("Training/Points"), "0 points");
}

TEST_F(Playthrough, RaceBetsAreWonLostAndRefused)
{
    Visitor yard{game};
    yard.Start({.money = 12});
    const auto race = yard.GoToRaces();
    const auto watch = [&] { return game.RunUntil([&] { return !race->IsRacing(); }, 12); };
    // The bet starts at 5. The first press makes it 10, and the second changes nothing, since 15
    // is more than the 12 in the purse.
    yard.Push("Betting/More");
    yard.Push("Betting/More");
    EXPECT_EQ(yard.Read("Betting/Bet"), "10");

    // A chance above 1 makes the pick win whatever is drawn, and 0 further down makes it lose.
    race->pickedWinChance = 2;
    yard.Push("Picks/Minty");
    // The bet is taken at the start: 12 - 10 = 2. A win pays back double, 2 + 20 = 22.
    EXPECT_EQ(yard.Read("Betting/Purse"), "2");
    ASSERT_TRUE(watch());
    EXPECT_EQ(yard.Money(), 22);
    EXPECT_EQ(yard.Read("Betting/Purse"), "22");
    EXPECT_EQ(yard.Read("Billboard/Call"), "Minty wins!\nYou win double!");

    // The billboard names the racer that won, which is not the one picked.
    race->pickedWinChance = 0;
    yard.Push("Betting/More");
    yard.Push("Picks/Cherry");
    ASSERT_TRUE(watch());
    // The bet was raised from 10 to 15, and 22 - 15 = 7.
    EXPECT_EQ(yard.Money(), 7);
    // The names stand in the order of the racers' indices. A new racer has to be added here at its
    // own place.
    const std::string winner = std::array{"Cherry", "Sunny", "Minty", "Berry"}.at(race->WinnerRacer());
    EXPECT_NE(winner, "Cherry");
    EXPECT_EQ(yard.Read("Billboard/Call"), winner + " wins.\nBetter luck next time!");

    // The bet still stands at 15 and the purse holds 7, so no race starts and no money is taken.
    yard.Push("Picks/Berry");
    EXPECT_FALSE(race->IsRacing());
    EXPECT_EQ(yard.Money(), 7);
}

TEST_F(Playthrough, RaceLeftBeforeItsEndGivesBackItsBet)
{
    Visitor yard{game};
    yard.Start({.money = 12});
    yard.GoToRaces();
    yard.Push("Picks/Minty");
    EXPECT_EQ(yard.Money(), 7);
    // Left for the menu, and killed, each in the middle of a race.
    yard.Press(KeyCode::F1);
    game.Run(1);
    yard.QuitAndContinue();
    EXPECT_EQ(yard.Money(), 12);

    yard.GoToRaces();
    yard.Push("Picks/Minty");
    game.Run(1);
    // Stands for the kill: the bet has to come back from what was saved while the race was
    // running.
    SaveSystem::Seal();
    yard.QuitAndContinue();
    EXPECT_EQ(yard.Money(), 12);
    EXPECT_FALSE(FindObjectOfType<RaceBettingGame>()->IsRacing());
}

TEST_F(Playthrough, RaceDeskIsClosedWhileThePlayerSavesUpAndFarShowsAreOff)
{
    Visitor yard{game};
    // 25 would cover a bet, so it is the hint step that closes the desk and not a lack of money.
    yard.Start({.money = 25, .hintStep = 6});
    EXPECT_FALSE(GameObject::Find("/Arena/Show"));
    EXPECT_FALSE(GameObject::Find("/Race/Show"));

    yard.GoToRaces();
    EXPECT_TRUE(GameObject::Find("/Race/Show"));
    EXPECT_FALSE(GameObject::Find("/Race/Desk/Betting"));
    EXPECT_TRUE(GameObject::Find("/Race/Desk/Closed"));
}

TEST_F(Playthrough, ArenaBoardIsNotWorkedThroughAWallOfBlocksBuiltInFrontOfIt)
{
    Visitor yard{game};
    yard.Start({.owned = {"block_plan"}});
    // Joins the four lines of the card, so that a change in one of them shows. A "?" marks a value
    // not yet rolled.
    const auto card = [&] {
        return yard.Read("Card/Health") + yard.Read("Card/Attack") + yard.Read("Card/Chance") + yard.Read("Card/Jab");
    };
    yard.GoTo({22.7f, 0, -30.9f});
    yard.Push("Adoption/Roll");
    const std::string rolled = card();
    ASSERT_THAT(rolled, testing::Not(HasSubstr("?")));

    yard.ChooseFromCollection("block_plan");
    // Four blocks, two wide and two high, at z = -29, between the player at z = -30.9 and the
    // board.
    for (const float height : {0.0f, 1.0f})
        for (const float x : {21.0f, 22.0f}) {
            yard.LookAt({x, height, -29});
            yard.Press(KeyCode::Mouse0);
        }
    yard.Press(KeyCode::Mouse1);
    game.Run(0.5f);
    const Vector3 roll = yard.WorldPositionOf("Adoption/Roll");
    yard.LookAt(roll);
    const Vector3 eye = Camera::Main()->transform->Position();
    // The ray is as long as the way to the button, so a hit is something standing before it. This
    // shows that the press below fails because of the blocks, and not for bad aim.
    const auto hit = Physics::Raycast(eye, (roll - eye).Normalized(), Vector3::Distance(eye, roll));
    ASSERT_TRUE(hit && hit->collider->GetComponentInParent<PlacedObject>()) << "the blocks stand in the way";
    yard.Press(KeyCode::Mouse0);
    EXPECT_EQ(card(), rolled);
}

}  // namespace
}  // namespace cw
