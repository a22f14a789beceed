#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"
#include "world/minigames/race/race_racer.h"

namespace cw {

class MoneyWallet;
class Text;

/// The story that a race tells about the picked racer.
enum class SpeedProfile { Loses = 0, WinsFromBehind = 1, LosesClosely = 2, WinsClosely = 3 };

/// The race track. The player sets a bet and picks a racer. The winner is drawn at the start, and the speeds are then
/// steered to suit. Keep it on an object that stays active, or a race stalls.
class RaceBettingGame : public Behaviour {
public:
    std::vector<RaceRacer> racers;  ///< At least two.
    float raceDuration = 10;        ///< Seconds, at most; then the winner is put on the line.
    /// Seconds between changes of pace, and before the first, so also how long the racers wait at the start. It
    /// decides whether a loser can reach the line ahead of the winner.
    float speedRerollInterval = 0.5f;
    float speedSmoothing = 0.3f;  ///< Seconds.
    float celebrationDuration = 1.5f;
    float celebrationScale = 1.1f;
    float celebrationWobbleAngle = 5;
    float celebrationWobbleSpeed = 20;  ///< Radians per second.
    float resultFlashDuration = 1;
    float textWobbleAngle = 15;
    Color positiveColor = Color::Green;
    Color negativeColor = Color::Red;
    float betPunchDuration = 0.3f;
    float betPunchAngle = 10;
    float pickedWinChance = 0.3f;
    float closeRaceRollChance = 0.8f;  ///< The chance that a coin is flipped for a close race.
    float bet = 5;
    float minBet = 5;
    float payoutMultiplier = 2;
    Ref<Text> betText;    ///< Optional. It should be white.
    Ref<Text> moneyText;  ///< Optional. After Start, only RefreshMoneyText writes it.
    Event<> onRaceStarted, onWin, onLose, onRaceEnded;

    static void Describe(Schema<RaceBettingGame>& schema);

    bool IsRacing() const { return racing; }
    /// Those of the latest race; -1 before the first.
    int SelectedRacer() const { return selectedRacer; }
    int WinnerRacer() const { return winnerRacer; }
    /// 0 for an index outside the list.
    float GetRacerProgress(int index) const { return IsRacer(index) ? racers[index].progress : 0; }

    /// Ignored during a race. The bet does not rise above the balance.
    void BetUp();
    void BetDown();
    static float BetStep(float bet);

    /// Takes the bet from the wallet and starts a race.
    void Pick(int index);
    /// Refused before any pick and during a race.
    void StartRace();
    /// Ends the race and pays a win. Refused outside a race.
    void FinishRace();

    void RefreshBetText();
    void RefreshMoneyText();
    void ResetBetTextPunch();

    static float EaseOutBack(float x);
    static float EaseInBack(float x);

private:
    struct TextLook;
    struct Flash;

    void Start() override;
    void OnDisable() override;
    /// Gives back the bet of a race that did not end, if one is stored.
    void ReturnStake();
    bool IsRacer(int index) const { return index >= 0 && index < std::ssize(racers); }
    void ChangeBet(float newBet, bool raised);
    Routine RaceLoopRoutine();

    void ChooseWinner();
    /// `t` is the share of `raceDuration` that has passed, and `base` the speed that covers the track in all of it.
    void RerollSpeeds(float t);
    float PickedRacerSpeed(float t, float base) const;
    float WinnerSpeed(float t, float base) const;
    float OtherRacerSpeed(float t, float base, int index) const;

    Routine BetPunchRoutine(bool raised);
    Routine FundsShakeRoutine();
    Routine ResultFlashRoutine(bool won);
    Routine MoneyFlashRoutine(Color color, float duration, float fadeShare);
    static Routine FlashRoutine(Ref<Text> text, TextLook rest, Flash flash);
    Routine WinnerCelebrationRoutine();

    Ref<MoneyWallet> wallet;
    bool racing = false;
    int selectedRacer = -1;
    int winnerRacer = -1;
    float raceElapsed = 0;
    SpeedProfile speedProfile = SpeedProfile::Loses;
    RoutineHandle raceRoutine, betPunchRoutine;
    std::weak_ptr<const TextLook> moneyRestLook;  ///< Owned by the flashes that run, so that they all return to it.
};

}  // namespace cw
