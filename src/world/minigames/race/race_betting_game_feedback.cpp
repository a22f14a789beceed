/*
 * Animates the texts and the winner. Each text effect is a Flash, a formula that turns the elapsed
 * time and a resting TextLook into the look of one frame; FlashRoutine applies it frame by frame
 * and puts the resting look back at the end. WinnerCelebrationRoutine moves the winner and starts
 * the result flash beside it, and the race loop waits for the celebration alone.
 */
#include "platform/ui/text.h"
#include "world/minigames/race/race_betting_game.h"

namespace cw {
namespace {

/// Radians per second.
struct WobbleRates {
    float scale, angle;
};
constexpr WobbleRates BetWobble{40, 45};
constexpr WobbleRates MoneyWobble{30, 35};
constexpr float TextSwell = 0.1f;
constexpr float FundsShakeDuration = 0.5f;

// Shares of a flash that its colour takes to come, and again to go.
constexpr float PulseFade = 0.5f;
constexpr float ResultFade = 0.3f;

constexpr float BackOvershoot = 1.70158f;

/// Three swings that never fall into step, in multiples of the wobble angle.
Vector3 CelebrationWobble(float phase)
{
    return {std::sin(phase), std::cos(1.3f * phase) * 0.7f, std::sin(0.8f * phase) * 1.2f};
}

}  // namespace

struct RaceBettingGame::TextLook {
    Color color = Color::White;
    Vector3 scale = Vector3::One;
    Quaternion rotation = Quaternion::Identity;

    static TextLook Of(const Text& text)
    {
        return {text.color, text.transform->LocalScale(), text.transform->LocalRotation()};
    }

    void ApplyTo(const Ref<Text>& text) const
    {
        if (!text)
            return;
        text->color = color;
        text->transform->SetLocalScale(scale);
        text->transform->SetLocalRotation(rotation);
    }
};

/// A colour that comes and goes, with a wobble that dies away.
struct RaceBettingGame::Flash {
    Color color;
    float duration;
    float fadeShare;
    float angle;
    WobbleRates rates;

    TextLook LookAt(float elapsed, const TextLook& rest) const
    {
        const float done = elapsed / duration;
        const float left = 1 - done;
        // The colour's weight reaches 1 once fadeShare of the time is over: with a share of 0.3, a
        // flash of one second is half coloured after 0.15 seconds. Swell and tilt shrink with the
        // time left.
        return {Color::Lerp(rest.color, color, std::min(done, left) / fadeShare),
                rest.scale * (1 + std::sin(rates.scale * elapsed) * TextSwell * left),
                rest.rotation * Quaternion::Euler({0, 0, std::sin(rates.angle * elapsed) * angle * left})};
    }
};

Routine RaceBettingGame::FlashRoutine(Ref<Text> text, TextLook rest, Flash flash)
{
    for (float elapsed = 0; elapsed < flash.duration; elapsed += Time::DeltaTime()) {
        flash.LookAt(elapsed, rest).ApplyTo(text);
        co_await NextFrame{};
    }
    // A flash that is stopped does not get here, which is why ChangeBet calls ResetBetTextPunch.
    rest.ApplyTo(text);
}

Routine RaceBettingGame::BetPunchRoutine(bool raised)
{
    if (!betText)
        co_return;
    const Flash flash{raised ? positiveColor : negativeColor, betPunchDuration, PulseFade, betPunchAngle, BetWobble};
    co_await FlashRoutine(betText, TextLook::Of(*betText), flash);
}

void RaceBettingGame::ResetBetTextPunch()
{
    TextLook{}.ApplyTo(betText);
}

Routine RaceBettingGame::FundsShakeRoutine()
{
    return MoneyFlashRoutine(negativeColor, FundsShakeDuration, PulseFade);
}

Routine RaceBettingGame::ResultFlashRoutine(bool won)
{
    return MoneyFlashRoutine(won ? positiveColor : negativeColor, resultFlashDuration, ResultFade);
}

Routine RaceBettingGame::MoneyFlashRoutine(Color color, float duration, float fadeShare)
{
    if (!moneyText)
        co_return;
    // The first flash records the look at rest and those that overlap it share that record, so a
    // second shake does not take a reddened, tilted text for the normal one. When the last of them
    // ends the record goes, and the next flash takes a new one.
    std::shared_ptr<const TextLook> rest = moneyRestLook.lock();
    if (!rest)
        moneyRestLook = rest = std::make_shared<TextLook>(TextLook::Of(*moneyText));
    const Flash flash{color, duration, fadeShare, textWobbleAngle, MoneyWobble};
    co_await FlashRoutine(moneyText, *rest, flash);
}

Routine RaceBettingGame::WinnerCelebrationRoutine()
{
    const Ref<Transform> winner = IsRacer(winnerRacer) ? racers[winnerRacer].transform : nullptr;
    if (!winner)
        co_return;
    StartRoutine(ResultFlashRoutine(selectedRacer == winnerRacer));

    const Vector3 restScale = winner->LocalScale();
    const Quaternion restRotation = winner->LocalRotation();
    for (float elapsed = 0; elapsed < celebrationDuration; elapsed += Time::DeltaTime()) {
        const float done = elapsed / celebrationDuration;
        // Both halves meet at a swell of 1 when done is 0.5; the second then runs back to 0.
        const float swell = done < 0.5f ? EaseOutBack(2 * done) : EaseInBack(2 - 2 * done);
        const Vector3 wobble = CelebrationWobble(celebrationWobbleSpeed * elapsed) * celebrationWobbleAngle;
        winner->SetLocalScale(restScale * Mathf::Lerp(1, celebrationScale, swell));
        winner->SetLocalRotation(restRotation * Quaternion::Euler(wobble * (1 - done / 2)));
        co_await NextFrame{};
        // The racer may be gone after the wait.
        if (!winner)
            co_return;
    }
    // The wobble has only halved by now, so the pose has to be put back outright.
    winner->SetLocalScale(restScale);
    winner->SetLocalRotation(restRotation);
}

// Dips below zero before it climbs to 1: at 0.5 it gives about -0.09, so EaseOutBack gives about
// 1.09 there.
float RaceBettingGame::EaseInBack(float x)
{
    return ((BackOvershoot + 1) * x - BackOvershoot) * x * x;
}

float RaceBettingGame::EaseOutBack(float x)
{
    return 1 - EaseInBack(1 - x);
}

}  // namespace cw
