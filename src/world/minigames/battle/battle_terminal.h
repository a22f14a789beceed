#pragma once

#include "interaction/interactables/station_interactable.h"

namespace cw {

class BattleManager;

enum class TerminalState { NoFighter = 0, Ready = 1, InBattle = 2, Won = 3, Lost = 4 };

/// The station from which the player starts a battle, and calls the next opponent after a victory. It follows its
/// manager each frame. Without a manager every action does nothing.
///
/// A battle that is stopped with both fighters standing leaves it InBattle, until RestartAction or SetState.
class BattleTerminal : public StationInteractable {
public:
    Ref<BattleManager> battleManager;  ///< When empty, the one on this object or above it.
    std::string noFighterPrompt = "Adopt a fighter first, then start a battle";
    std::string readyPrompt = "Start the battle";
    std::string inBattlePrompt = "A battle is under way";
    std::string wonPrompt = "Call the next opponent";
    Event<> onBattleStarted;
    Event<> onBattleEnded;  ///< After `onWon` or `onLost`.
    Event<> onWon, onLost;
    Event<> onArenaReset;
    Event<> onContinued;

    static void Describe(Schema<BattleTerminal>& schema);

    TerminalState State() const { return state; }
    std::string GetStateName() const;
    /// By the state's number; any other number is ignored. A terminal has no on/off state.
    void SetState(int value);
    void SyncWithManager();

    bool CanInteract() override { return state != TerminalState::InBattle; }
    std::string GetPrompt() override;
    void Interact() override;
    /// Throws: nothing switches a terminal on.
    void OnRepeatTick() override;

    /// For buttons. These do not look at the state.
    void StartBattleAction();
    void ResetArenaAction();
    void ContinueAction();
    void RestartAction();

    void AddFighterMaxHealth(float amount);
    void AddFighterAttack(float amount);
    void AddFighterMovePower(const std::string& name, float amount);

private:
    void Awake() override;
    void Start() override { SyncWithManager(); }
    void Update() override;
    void FollowFighter();
    void AnnounceResult();
    void Enter(TerminalState next);

    TerminalState state = TerminalState::NoFighter;
};

}  // namespace cw
