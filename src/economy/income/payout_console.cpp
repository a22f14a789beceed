/*
 * Runs a money machine through the states Idle, Armed, Running and Ready. Interact only raises the
 * event that fits the state; the listeners that Start registers, Arm, Run and Payout, do the work
 * and change the state. Update moves a run along light by light until it is Ready. Beside the
 * state, a stored Holding records what the console owes the player, so that leaving the scene,
 * quitting or the next start can settle it.
 */
#include "economy/income/payout_console.h"

#include "economy/achievements/achievements.h"
#include "economy/achievements/activity_counter.h"
#include "economy/upgrades/upgrade_manager.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/controller/hands.h"
#include "interaction/interactables/key_label.h"
#include "platform/math/random.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {
namespace {

using State = PayoutConsoleState;

constexpr float BonusPerLevel = 0.05f;

}  // namespace

void PayoutConsole::Describe(Schema<PayoutConsole>& schema)
{
    schema.Field("stepInterval", &PayoutConsole::stepInterval);
    schema.Field("lights", &PayoutConsole::lights);
    schema.Field("promptCarrying", &PayoutConsole::promptCarrying);
    schema.Field("promptEmptyHanded", &PayoutConsole::promptEmptyHanded);
    schema.Field("promptArmed", &PayoutConsole::promptArmed);
    schema.Field("promptReady", &PayoutConsole::promptReady);
    schema.Field("minPayout", &PayoutConsole::minPayout);
    schema.Field("maxPayout", &PayoutConsole::maxPayout);
    schema.Field("payoutUpgrade", &PayoutConsole::payoutUpgrade);
    schema.Field("armEvent", &PayoutConsole::armEvent);
    schema.Field("runEvent", &PayoutConsole::runEvent);
    schema.Field("payoutEvent", &PayoutConsole::payoutEvent);
    schema.Action("Arm", &PayoutConsole::Arm);
    schema.Action("Run", &PayoutConsole::Run);
    schema.Action("Payout", &PayoutConsole::Payout);
}

std::string PayoutConsole::GetPrompt()
{
    // Running has no prompt, and the empty text is returned as it is, so that no key label stands
    // alone.
    const std::string text = StatePrompt();
    return text.empty() ? "" : KeyLabel::AppendAction(text, actionName);
}

bool PayoutConsole::Interact()
{
    switch (state) {
    case State::Idle:
        if (!Hands::AreFull())
            return false;
        // The hands let go before the event is raised, since Arm then stores the critter as held
        // by the console.
        Hands::Empty();
        armEvent.Invoke();
        return true;
    case State::Armed:
        runEvent.Invoke();
        return true;
    case State::Ready:
        payoutEvent.Invoke();
        return true;
    default:
        return false;
    }
}

void PayoutConsole::Arm()
{
    Hold(Holding::Critter);
    state = State::Armed;
    lightIndex = 0;
    ShowLights();
    Log::Info("{} is armed", DebugName());
}

// The stored holding stays at Critter until the last light has passed, so a run that is cut short
// gives back the critter and not coins. The step timer needs no reset here after Start or a
// finished run, as both leave it at a full interval.
void PayoutConsole::Run()
{
    state = State::Running;
    Log::Info("{} is running", DebugName());
}

void PayoutConsole::Payout()
{
    // Cleared and saved before the money is added, so that coins already paid are not found in
    // storage and paid again.
    Hold(Holding::Nothing);
    Pay(DrawPayout());
    Achievements::Unlock(Achievements::FirstPayout);
    lightIndex = 0;
    if (activityCounter)
        activityCounter->Increment();
    else
        Log::Warning("{} has no activity counter to count its payout", DebugName());
    state = State::Idle;
    ShowLights();
}

void PayoutConsole::Start()
{
    Interactable::Start();
    stepTimer = stepInterval;
    activityCounter = FindObjectOfType<ActivityCounter>();
    // Without these listeners Interact would raise its events and the state would never change.
    for (const auto& [event, step] : {std::pair(&armEvent, &PayoutConsole::Arm),
                                      {&runEvent, &PayoutConsole::Run},
                                      {&payoutEvent, &PayoutConsole::Payout}}) {
        event->RemoveAllListeners();
        event->AddListener(this, step);
    }
    Log::Info("{} pays {:.2f} times the base amount", DebugName(),
              UpgradeManager::Multiplier(payoutUpgrade, BonusPerLevel));
    ShowLights();
    // Must follow the registration above: a stored critter is taken up by raising armEvent, and
    // Arm has to be listening.
    TakeUpWhatItHeld();
}

void PayoutConsole::Update()
{
    if (state != State::Running)
        return;
    stepTimer -= Time::DeltaTime();
    if (stepTimer > 0 || lights.empty())
        return;
    stepTimer = stepInterval;
    // With five lights the index runs from 0 to 4, and the fifth step makes it 5 and ends the run.
    // At an interval of 0.1 that takes about half a second.
    if (++lightIndex >= std::ssize(lights)) {
        state = State::Ready;
        Hold(Holding::Coins);
    }
    ShowLights();
}

std::string PayoutConsole::HoldingKey() const
{
    // An id of 7 gives console.7.holding. Consoles with the same id would share one entry, so ids
    // have to differ.
    return Format("console.{}.holding", id);
}

PayoutConsole::Holding PayoutConsole::Held() const
{
    // A stored number other than 1 or 2 counts as Nothing, so that no invalid enum value gets out.
    const int held = PlayerPrefs::GetInt(HoldingKey());
    return held == static_cast<int>(Holding::Critter) || held == static_cast<int>(Holding::Coins)
               ? static_cast<Holding>(held)
               : Holding::Nothing;
}

void PayoutConsole::Hold(Holding holding)
{
    if (holding == Holding::Nothing)
        PlayerPrefs::DeleteKey(HoldingKey());
    else
        PlayerPrefs::SetInt(HoldingKey(), static_cast<int>(holding));
    // Saved at once, because a killed game gets no later chance to write it.
    PlayerPrefs::Save();
}

// Calling it again is harmless once the holding is cleared, as when a scene unloads and the game
// then quits. A critter that the hands cannot take stays stored, and TakeUpWhatItHeld finds it at
// the next start.
void PayoutConsole::GiveBack()
{
    const Holding held = Held();
    if (held == Holding::Coins) {
        Hold(Holding::Nothing);
        Pay(DrawPayout());
        Log::Info("{} was left with its coins uncollected, and pays them", DebugName());
    } else if (held == Holding::Critter && Hands::CanTake()) {
        Hold(Holding::Nothing);
        Hands::Fill();
        Log::Info("{} was left before its run ended, and gives back its critter", DebugName());
    }
    state = State::Idle;
}

void PayoutConsole::TakeUpWhatItHeld()
{
    switch (Held()) {
    case Holding::Critter:
        // Raised, so that the critter shows in it again.
        armEvent.Invoke();
        Log::Info("{} has its critter back from the last visit", DebugName());
        break;
    case Holding::Coins:
        GiveBack();
        break;
    case Holding::Nothing:
        break;
    }
}

int PayoutConsole::DrawPayout() const
{
    // The upper bound of a whole-number range is excluded, hence the 1: limits of 10 and 20 draw
    // from 10 to 20. The upgrade multiplies the draw before rounding, so 12 at a multiplier of
    // 1.25 pays 15.
    const int amount = Random::Range(minPayout, maxPayout + 1);
    return Mathf::RoundToInt(static_cast<float>(amount) * UpgradeManager::Multiplier(payoutUpgrade, BonusPerLevel));
}

std::string PayoutConsole::StatePrompt() const
{
    switch (state) {
    case State::Idle:
        return Hands::AreFull() ? promptCarrying : promptEmptyHanded;
    case State::Armed:
        return promptArmed.empty() ? DefaultArmedPrompt : promptArmed;
    case State::Ready:
        return promptReady.empty() ? DefaultReadyPrompt : promptReady;
    default:
        return {};
    }
}

void PayoutConsole::ShowLights()
{
    // A finished run leaves lightIndex one past the end, so Ready shows the last light instead:
    // with five lights, index 5 becomes 4. In Idle the loop switches them all off.
    const auto lit = state == State::Ready ? std::ssize(lights) - 1 : lightIndex;
    for (int i = 0; i < std::ssize(lights); ++i)
        SetActive(lights[i], state != State::Idle && i == lit);
}

void PayoutConsole::Pay(int coins)
{
    const auto wallet = MoneyWallet::Instance();
    if (!wallet) {
        Log::Error("{} has no wallet to pay into", DebugName());
        return;
    }
    wallet->AddMoney(static_cast<float>(coins));
    Log::Info("{} paid {}; the balance is {}", DebugName(), coins, wallet->Money());
}

}  // namespace cw
