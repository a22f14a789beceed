#pragma once

#include "core/props/state_source.h"
#include "interaction/interactables/interactable.h"

namespace cw {

class ActivityCounter;
class UpgradeDefinition;

enum class PayoutConsoleState { Idle = 0, Armed = 1, Running = 2, Ready = 3 };

/// The money machine: the player loads a critter, starts it, waits for the lights to run through and takes the coins.
///
/// What is in it is the player's: the critter until the run ends, then the coins until they are taken. That is stored
/// with the hands and the coins that it came from. Leaving the yard gives it back, the critter into the hands and the
/// coins into the wallet. A critter that the hands have no room for, or that a killed game left in it, waits in the
/// console, armed, for the next visit; coins that a killed game left are paid when the console next starts. Otherwise
/// it is idle after every scene load.
class PayoutConsole : public Interactable, public IStateSource {
public:
    float stepInterval = 0.1f;            ///< Seconds from one light to the next.
    std::vector<Ref<GameObject>> lights;  ///< Without any, a run never ends.
    std::string promptCarrying = "Load the critter";
    std::string promptEmptyHanded = "Bring a critter, then load it";
    std::string promptArmed = DefaultArmedPrompt;
    std::string promptReady = DefaultReadyPrompt;
    int minPayout = 10;
    int maxPayout = 20;  ///< Included.
    Ref<UpgradeDefinition> payoutUpgrade;
    /// The console listens to these three itself, so raising one takes the step.
    Event<> armEvent;
    Event<> runEvent;
    Event<> payoutEvent;
    PayoutConsoleState state = PayoutConsoleState::Idle;

    static void Describe(Schema<PayoutConsole>& schema);
    static std::string KeyDisplayName(KeyCode key) { return KeyCodeToDisplayName(key); }

    int StateNumber() const override { return static_cast<int>(state); }
    bool CanInteract() override { return state != PayoutConsoleState::Running; }
    std::string GetPrompt() override;
    bool Interact() override;

    /// These three act in any state.
    void Arm();
    void Run();
    void Payout();

private:
    static constexpr const char* DefaultArmedPrompt = "Start the console";
    static constexpr const char* DefaultReadyPrompt = "Collect the coins";

    /// What the console holds for the player, as stored.
    enum class Holding { Nothing = 0, Critter = 1, Coins = 2 };

    void Start() override;
    void Update() override;
    void OnSceneUnloading() override { GiveBack(); }
    void OnApplicationQuit() override { GiveBack(); }
    std::string HoldingKey() const;
    Holding Held() const;
    void Hold(Holding holding);
    void GiveBack();
    /// After a game that was killed, or hands that had no room, the console takes up what it held again.
    void TakeUpWhatItHeld();
    int DrawPayout() const;
    std::string StatePrompt() const;
    void ShowLights();
    void Pay(int coins);

    Ref<ActivityCounter> activityCounter;
    int lightIndex = 0;
    float stepTimer = 0;
};

}  // namespace cw
