/*
 * Checks the money, the texts and the running order of a race on which the player bets. Most tests
 * use a small race with a wallet of 100, where picking a racer takes the bet and starts the race
 * at once. The last one plays a complete yard scene hundreds of times and compares the racer seen
 * winning with the one that is paid.
 */
#include "world/minigames/race/race_betting_game.h"

#include "economy/wallet/money_wallet.h"
#include "platform/math/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace cw {
namespace {

class RaceBetting : public GameTest {
protected:
    Ref<MoneyWallet> wallet;
    Ref<RaceBettingGame> race;

    void SetUp() override
    {
        wallet = game.Add<MoneyWallet>("- {name: Wallet, components: {MoneyWallet: {}}}");
        // The third racer has no transform on purpose: it takes part and can win, but there is
        // nothing to move.
        race = game.Add<RaceBettingGame>(R"(
- name: Race
  components:
    RaceBettingGame:
      racers: [{transform: A, endPosition: [10, 0, 0]}, {transform: B, endPosition: [10, 0, 0]}, {endPosition: [10, 0, 0]}]
      betText: Bet
      moneyText: Purse
  children: [{name: A}, {name: B}, {name: Bet, text: ""}, {name: Purse, text: ""}]
)");
        wallet->SetMoney(100);
        game.Step();
    }

    static void ExpectAtRest(const Text& text)
    {
        EXPECT_EQ(text.color, Color::White);
        EXPECT_EQ(text.transform->LocalScale(), Vector3::One);
        EXPECT_EQ(text.transform->Up(), Vector3::Up);
    }
};

// The step is 5 up to 100, 10 up to 500, 100 up to 5000 and 1000 beyond. At a border the two
// directions differ: 100 goes up to 110 but down to 95.
TEST_F(RaceBetting, BetsComeDownByTheStepTheyWentUpBy)
{
    wallet->SetMoney(6000);
    for (const auto& [low, high] :
         {std::pair{95, 100}, {100, 110}, {490, 500}, {500, 600}, {4900, 5000}, {5000, 6000}}) {
        race->bet = low;
        race->BetUp();
        EXPECT_EQ(race->betText->text, Format("{}", high));
        race->BetDown();
        EXPECT_EQ(race->bet, low);
    }
    // The lowest bet is 5, and going down from there changes nothing.
    race->bet = 5;
    race->BetDown();
    EXPECT_EQ(race->bet, 5);
}

TEST_F(RaceBetting, OverlappingFlashesLeaveTheTextsAtRest)
{
    // With 4 in the wallet the bet of 5 cannot be paid, so each pick flashes the purse, while
    // lowering the smallest bet flashes the bet. A new flash starts every 0.17 s, before the last
    // has ended.
    wallet->SetMoney(4);
    for (int click = 0; click < 5; ++click) {
        race->Pick(0);
        race->BetDown();
        game.Run(0.17f);
        EXPECT_NE(race->moneyText->color, Color::White);
        EXPECT_NE(race->betText->color, Color::White);
    }
    game.Run(1);
    ExpectAtRest(*race->moneyText);
    ExpectAtRest(*race->betText);
}

TEST_F(RaceBetting, NeverPaysTwiceOrForNothing)
{
    race->FinishRace();
    race->StartRace();
    EXPECT_FALSE(race->IsRacing());
    EXPECT_EQ(wallet->Money(), 100);

    // A chance above 1 makes the picked racer win for certain, so the payouts can be predicted.
    race->pickedWinChance = 2;
    race->Pick(1);
    game.Run(3);
    // None of these three calls may have an effect during a race: the progress is kept, and just
    // the first bet of 5 has been taken.
    race->Pick(0);
    race->BetUp();
    race->StartRace();
    EXPECT_GT(race->GetRacerProgress(1), 0);
    EXPECT_EQ(wallet->Money(), 95);

    race->FinishRace();
    // The second call finds no race, so 95 rises by 10 once and not twice.
    race->FinishRace();
    EXPECT_EQ(wallet->Money(), 105);

    // The race that was cut short must not end the next one early.
    race->Pick(0);
    // A race ends between 9 and 12 s after its start. A leftover ending of the first race, which
    // had already run for 3 s, would come due before this check.
    game.Run(9);
    EXPECT_TRUE(race->IsRacing());
    game.Run(3);
    EXPECT_EQ(wallet->Money(), 110);
}

TEST_F(RaceBetting, ABadPickOrALoneRacerCostsNothing)
{
    // The indices run from 0 to 2, so 3 names no racer. Afterwards a single racer is left, which
    // has nobody to race against.
    race->Pick(3);
    race->racers.resize(1);
    race->Pick(0);
    race->StartRace();
    EXPECT_EQ(TakeErrors().size(), 2u);
    EXPECT_FALSE(race->IsRacing());
    EXPECT_EQ(wallet->Money(), 100);
}

TEST_F(RaceBetting, APickedLoserLeadsAtFirstAndTheWinnerIsAnyOtherRacer)
{
    for (const auto& [draw, winner] : {std::pair{0.0f, 0}, {1.0f, 2}}) {
        // The first draw makes the pick lose and the second chooses among the other two. A draw of
        // exactly 1 must still give racer 2 and not run past the end.
        Random::Script({0.31f, draw, 0.9f});
        race->Pick(1);
        EXPECT_EQ(race->WinnerRacer(), winner);
        game.Run(0.45f);
        EXPECT_EQ(race->GetRacerProgress(1), 0);
        game.Run(2.55f);
        // After 3 s the loser is at about 0.44 and the later winner at 0.24, so the lead has to
        // change before the line.
        EXPECT_NEAR(race->GetRacerProgress(1), 0.44f, 0.05f);
        EXPECT_NEAR(race->GetRacerProgress(winner), 0.24f, 0.05f);
        // A pick is ignored during a race, so this one must end before the next pass.
        race->FinishRace();
    }
}

/// The racer that gets to the line first, alone, and is then celebrated; -1 if the two differ.
int WatchRace(RunningGame& game, const RaceBettingGame& race, float frameTime)
{
    std::vector<int> first, celebrated;
    // Runs as the condition of RunUntil, so it records what is visible in each frame as well as
    // telling when the race is over.
    const auto look = [&] {
        // Taken before the loop, so that two racers reaching the line in the same frame are both
        // recorded and the result becomes -1.
        const bool decided = !first.empty();
        for (int i = 0; i < std::ssize(race.racers); ++i) {
            const RaceRacer& racer = race.racers[i];
            if (!decided && racer.transform->LocalPosition() == racer.endPosition)
                first.push_back(i);
            if (racer.transform->LocalScale().x > 1.05f && std::ranges::count(celebrated, i) == 0)
                celebrated.push_back(i);
        }
        return !race.IsRacing();
    };
    EXPECT_TRUE(game.RunUntil(look, 11.7f, frameTime));
    return first.size() == 1 && first == celebrated ? first[0] : -1;
}

using YardRace = GameTest;

TEST_F(YardRace, TheRacerShownWinningIsTheOneThatIsPaidAtAnyFrameRate)
{
    constexpr int races = 300;
    // The wallet has to be in the scene too, because the race takes its bets from it.
    game.AddContent("scenes/20_races.yaml", "[{name: Wallet, components: {MoneyWallet: {}}}, {include: yard/race}]");
    game.Start(20);
    game.Step();
    const auto race = FindObjectOfType<RaceBettingGame>();
    const auto wallet = MoneyWallet::Instance();

    for (const float framesPerSecond : {30, 144}) {
        int wins = 0;
        for (int seed = 0; seed < races; ++seed) {
            SCOPED_TRACE(Format("seed {} at {} frames a second", seed, framesPerSecond));
            const int pick = seed % 4;
            Random::Seed(seed);
            wallet->SetMoney(20);
            race->Pick(pick);
            const int shown = WatchRace(game, *race, 1 / framesPerSecond);
            EXPECT_EQ(shown, race->WinnerRacer());
            // A bet of 5 leaves 15 of the 20, and a win pays back 10, which makes 25.
            EXPECT_EQ(wallet->Money(), shown == pick ? 25 : 15);
            wins += shown == pick;
        }
        // About 90 of the 300 races should be won, give or take 21.
        EXPECT_NEAR(wins, races * 0.3, races * 0.07);
    }
}

}  // namespace
}  // namespace cw
