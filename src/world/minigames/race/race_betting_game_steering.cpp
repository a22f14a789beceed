#include "platform/math/random.h"
#include "world/minigames/race/race_betting_game.h"

#include <span>

namespace cw {
namespace {

/// A stretch of a race that is run at a random pace. Paces are multiples of the base speed.
struct Stint {
    float until;  ///< Share of the race's duration.
    float slowest, fastest;
};

constexpr Stint LeadsThenFades[] = {{0.3f, 1.8f, 2.2f}, {0.7f, 0.4f, 0.6f}, {Mathf::Infinity, 1.6f, 1.85f}};
constexpr Stint ComesFromBehind[] = {{0.4f, 0.3f, 0.5f}, {0.8f, 1.5f, 1.8f}, {Mathf::Infinity, 2, 2.5f}};
constexpr Stint SprintsAtTheEnd[] = {{0.7f, 0.9f, 1.3f}, {Mathf::Infinity, 1.7f, 2.2f}};
constexpr Stint HeldBack[] = {{Mathf::Infinity, 0.5f, 0.8f}};

/// An also-ran that comes within this much progress of the winner is held back.
constexpr float WinnersMargin = 0.1f;

// The picked racer in a close race.
constexpr float CloseLoserPace = 0.95f;
constexpr float FinalSpurtFrom = 0.85f;
constexpr float FinalSpurtPace = 1.3f;

float DrawPace(std::span<const Stint> stints, float t)
{
    const Stint& stint = *std::ranges::find_if(stints, [t](const Stint& each) { return t < each.until; });
    return Random::Range(stint.slowest, stint.fastest);
}

/// Surges and flags twice in a race, so that the lead changes hands.
float SurgingPace(float t)
{
    return std::sin(t * Mathf::Pi * 4) * 0.6f + 1.2f;
}

/// A gentle swell, out of step from lane to lane.
float CruisingPace(float t, int lane)
{
    return std::sin(t * Mathf::Pi * 3 + static_cast<float>(lane)) * 0.3f + 1;
}

}  // namespace

void RaceBettingGame::ChooseWinner()
{
    const bool pickedWins = pickedWinChance > Random::Value();
    winnerRacer = selectedRacer;
    if (!pickedWins) {
        const int other = Random::Range(0, static_cast<int>(racers.size()) - 1);
        winnerRacer = other < selectedRacer ? other : other + 1;
    }
    const bool close = closeRaceRollChance > Random::Value() && Random::Value() >= 0.5f;
    if (pickedWins)
        speedProfile = close ? SpeedProfile::WinsClosely : SpeedProfile::WinsFromBehind;
    else
        speedProfile = close ? SpeedProfile::LosesClosely : SpeedProfile::Loses;
}

void RaceBettingGame::RerollSpeeds(float t)
{
    const float base = 1 / raceDuration;
    for (int i = 0; i < std::ssize(racers); ++i) {
        if (racers[i].finished)
            continue;
        racers[i].targetSpeed = i == winnerRacer     ? WinnerSpeed(t, base)
                                : i == selectedRacer ? PickedRacerSpeed(t, base)
                                                     : OtherRacerSpeed(t, base, i);
    }
}

float RaceBettingGame::PickedRacerSpeed(float t, float base) const
{
    switch (speedProfile) {
    case SpeedProfile::Loses:
        return DrawPace(LeadsThenFades, t) * base;
    case SpeedProfile::WinsFromBehind:
        return DrawPace(ComesFromBehind, t) * base;
    case SpeedProfile::LosesClosely:
        return SurgingPace(t) * base * CloseLoserPace;
    case SpeedProfile::WinsClosely:
        return SurgingPace(t) * base * (t > FinalSpurtFrom ? FinalSpurtPace : 1);
    }
    return base;
}

float RaceBettingGame::WinnerSpeed(float t, float base) const
{
    return winnerRacer == selectedRacer ? PickedRacerSpeed(t, base) : DrawPace(SprintsAtTheEnd, t) * base;
}

float RaceBettingGame::OtherRacerSpeed(float t, float base, int index) const
{
    const bool threatensWinner = racers[index].progress > racers[winnerRacer].progress - WinnersMargin;
    return (threatensWinner ? DrawPace(HeldBack, t) : CruisingPace(t, index)) * base;
}

}  // namespace cw
