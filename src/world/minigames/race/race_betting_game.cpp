/*
 * Runs a betting race from stake to payout. Pick takes the bet from the wallet, stores it in
 * PlayerPrefs and calls StartRace, which draws the winner before any racer moves and starts
 * RaceLoopRoutine. The loop advances the racers each frame, waits for the celebration and calls
 * FinishRace, which settles the bet. While the racing flag is set, the bet buttons and new picks
 * do nothing to the bet. A stake left by a race that did not end goes back through ReturnStake.
 */
#include "world/minigames/race/race_betting_game.h"

#include "economy/wallet/money_wallet.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

struct BetBand {
    float below;
    float step;
};
// Kept in rising order, since BetStep takes the first band whose limit lies above the bet. A limit
// belongs to the next band: 95 goes up by 5, 100 by 10.
constexpr BetBand BetBands[] = {{100, 5}, {500, 10}, {5000, 100}};
constexpr float TopBetStep = 1000;
/// Taken off a bet that is lowered, so that one on the edge of a band comes down by the step it went up by.
constexpr float BandEdge = 0.01f;
/// The bet of a race under way. It is stored with the coins it was taken from, so that a race that never ends, since
/// the player left or the game was killed, gives it back.
constexpr std::string_view StakeKey = "race.stake";

// Rounds down before formatting, as the format alone would round to nearest: 99.7 coins show as
// 99, not as 100.
std::string Coins(float amount)
{
    return Format("{:.0f}", std::floor(amount));
}

}  // namespace

void RaceBettingGame::Describe(Schema<RaceBettingGame>& schema)
{
    schema.Field("racers", &RaceBettingGame::racers);
    schema.Field("raceDuration", &RaceBettingGame::raceDuration);
    schema.Field("speedRerollInterval", &RaceBettingGame::speedRerollInterval);
    schema.Field("speedSmoothing", &RaceBettingGame::speedSmoothing);
    schema.Field("celebrationDuration", &RaceBettingGame::celebrationDuration);
    schema.Field("celebrationScale", &RaceBettingGame::celebrationScale);
    schema.Field("celebrationWobbleAngle", &RaceBettingGame::celebrationWobbleAngle);
    schema.Field("celebrationWobbleSpeed", &RaceBettingGame::celebrationWobbleSpeed);
    schema.Field("resultFlashDuration", &RaceBettingGame::resultFlashDuration);
    schema.Field("textWobbleAngle", &RaceBettingGame::textWobbleAngle);
    schema.Field("positiveColor", &RaceBettingGame::positiveColor);
    schema.Field("negativeColor", &RaceBettingGame::negativeColor);
    schema.Field("betPunchDuration", &RaceBettingGame::betPunchDuration);
    schema.Field("betPunchAngle", &RaceBettingGame::betPunchAngle);
    schema.Field("pickedWinChance", &RaceBettingGame::pickedWinChance);
    schema.Field("closeRaceRollChance", &RaceBettingGame::closeRaceRollChance);
    schema.Field("bet", &RaceBettingGame::bet);
    schema.Field("minBet", &RaceBettingGame::minBet);
    schema.Field("payoutMultiplier", &RaceBettingGame::payoutMultiplier);
    schema.Field("betText", &RaceBettingGame::betText);
    schema.Field("moneyText", &RaceBettingGame::moneyText);
    schema.Field("onRaceStarted", &RaceBettingGame::onRaceStarted);
    schema.Field("onWin", &RaceBettingGame::onWin);
    schema.Field("onLose", &RaceBettingGame::onLose);
    schema.Field("onRaceEnded", &RaceBettingGame::onRaceEnded);
    schema.Action("BetUp", &RaceBettingGame::BetUp);
    schema.Action("BetDown", &RaceBettingGame::BetDown);
    schema.Action("Pick", &RaceBettingGame::Pick);
    schema.Action("StartRace", &RaceBettingGame::StartRace);
    schema.Action("FinishRace", &RaceBettingGame::FinishRace);
    schema.Action("RefreshBetText", &RaceBettingGame::RefreshBetText);
    schema.Action("RefreshMoneyText", &RaceBettingGame::RefreshMoneyText);
    schema.Action("ResetBetTextPunch", &RaceBettingGame::ResetBetTextPunch);
}

void RaceBettingGame::Start()
{
    // The wallet comes first, as the calls that touch money need it. The stake is returned before
    // the texts are written, so that the balance shown includes it.
    wallet = MoneyWallet::Instance();
    ReturnStake();
    RefreshBetText();
    RefreshMoneyText();
    for (RaceRacer& racer : racers)
        if (racer.transform && racer.startPosition == Vector3::Zero && racer.endPosition == Vector3::Zero)
            racer.startPosition = racer.transform->Position();
}

float RaceBettingGame::BetStep(float bet)
{
    for (const BetBand& band : BetBands)
        if (bet < band.below)
            return band.step;
    return TopBetStep;
}

void RaceBettingGame::BetUp()
{
    if (racing)
        return;
    const float raised = bet + BetStep(bet);
    if (wallet && !wallet->CanAfford(raised))
        StartRoutine(FundsShakeRoutine());
    else
        ChangeBet(raised, true);
}

void RaceBettingGame::BetDown()
{
    // For a bet of 100 the band is looked up at 99.99, which gives a step of 5 and a bet of 95; at
    // 100 itself the step would be 10. The result stops at minBet.
    if (!racing)
        ChangeBet(std::max(minBet, bet - BetStep(bet - BandEdge)), false);
}

void RaceBettingGame::ChangeBet(float newBet, bool raised)
{
    bet = newBet;
    RefreshBetText();
    // A punch takes the look it finds as the one to return to. One still running is stopped and
    // its traces wiped first, or quick presses would leave the text tinted or tilted.
    if (betPunchRoutine) {
        betPunchRoutine.Stop();
        ResetBetTextPunch();
    }
    betPunchRoutine = StartRoutine(BetPunchRoutine(raised));
}

void RaceBettingGame::Pick(int index)
{
    if (racing) {
        Log::Warning("No bets are taken during a race");
    } else if (!IsRacer(index)) {
        Log::Error("{} has no racer {}", DebugName(), index);
    } else if (!wallet || !wallet->TrySpend(bet)) {
        Log::Warning("The player cannot afford a bet of {}", bet);
        StartRoutine(FundsShakeRoutine());
    } else {
        PlayerPrefs::SetFloat(StakeKey, bet);
        selectedRacer = index;
        StartRace();
    }
}

void RaceBettingGame::ReturnStake()
{
    // Without a wallet the key stays, so that the stake can still be returned later.
    if (!PlayerPrefs::HasKey(StakeKey) || !wallet)
        return;
    const float stake = PlayerPrefs::GetFloat(StakeKey);
    // Deleted before the money is added, so that a second call finds nothing to pay.
    PlayerPrefs::DeleteKey(StakeKey);
    wallet->AddMoney(stake);
    Log::Info("A race that did not end gives back its bet of {}", stake);
}

void RaceBettingGame::OnDisable()
{
    if (!racing)
        return;
    // Cleared without FinishRace, so no result is announced, and the bet comes back even if the
    // winner is already celebrating.
    racing = false;
    std::exchange(raceRoutine, {}).Stop();
    ReturnStake();
}

void RaceBettingGame::StartRace()
{
    if (racing || !IsRacer(selectedRacer)) {
        Log::Warning("A race cannot start: {}", racing ? "one is under way" : "no racer is picked");
        return;
    }
    if (racers.size() < 2) {
        Log::Error("{} needs at least two racers; the bet is returned", DebugName());
        // The pick goes back with its bet, so that the bet is returned only once.
        selectedRacer = -1;
        ReturnStake();
        return;
    }
    racing = true;
    raceElapsed = 0;
    for (RaceRacer& racer : racers)
        racer.ReturnToStart();
    ChooseWinner();
    onRaceStarted.Invoke();
    // A listener may already have finished this race, or finished it and started another that has
    // its own routine. Either way a second loop must not start here.
    if (racing && !raceRoutine)
        raceRoutine = StartRoutine(RaceLoopRoutine());
}

Routine RaceBettingGame::RaceLoopRoutine()
{
    float sinceReroll = 0;
    while (raceElapsed < raceDuration) {
        const float deltaTime = Time::DeltaTime();
        raceElapsed += deltaTime;
        sinceReroll += deltaTime;
        // With a duration of 10 and an interval of 0.5 the first draw comes at a share of about
        // 0.05. Until then the target speeds are the zeros left by ReturnToStart.
        if (sinceReroll >= speedRerollInterval) {
            sinceReroll = 0;
            RerollSpeeds(raceElapsed / raceDuration);
        }
        for (RaceRacer& racer : racers)
            racer.Advance(deltaTime, speedSmoothing);
        if (racers[winnerRacer].finished)
            break;
        co_await NextFrame{};
    }
    racers[winnerRacer].Finish();
    // Not nested: if the race is cut short, the winner still gets its own pose back.
    const RoutineHandle celebration = StartRoutine(WinnerCelebrationRoutine());
    co_await celebration;
    FinishRace();
}

void RaceBettingGame::FinishRace()
{
    if (!racing) {
        Log::Warning("There is no race to finish");
        return;
    }
    racing = false;
    // The handle is emptied as the loop stops, since StartRace starts a loop only when it is
    // empty.
    std::exchange(raceRoutine, {}).Stop();
    // Settled before any listener can change the bet or start the next race.
    const bool won = selectedRacer == winnerRacer;
    const float stake = bet;
    PlayerPrefs::DeleteKey(StakeKey);
    if (!won)
        PlayerPrefs::Save();
    onRaceEnded.Invoke();

    if (won && wallet) {
        // The bet was already taken at Pick, so the payout includes it: 50 at a multiplier of 2
        // pays 100, a profit of 50. Listeners of onRaceEnded have run before this money arrives.
        const float payout = stake * payoutMultiplier;
        wallet->AddMoney(payout);
        Log::Info("A bet of {} paid {}, a profit of {}", stake, payout, payout - stake);
    } else if (!won) {
        Log::Info("A bet of {} was lost", stake);
    }
    (won ? onWin : onLose).Invoke();
}

void RaceBettingGame::RefreshBetText()
{
    if (betText)
        betText->text = Coins(bet);
}

void RaceBettingGame::RefreshMoneyText()
{
    if (moneyText && wallet)
        moneyText->text = Coins(wallet->Money());
}

}  // namespace cw
