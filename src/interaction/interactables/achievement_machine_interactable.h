#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

class PayoutConsole;

/// The front panel of a payout console, with an event for each step. Without a console it cannot be used.
class AchievementMachineInteractable : public Interactable {
public:
    Ref<PayoutConsole> machine;  ///< The one on the same object, when not set.
    std::string insertText = CarryInteractable::DefaultCarryingPrompt;
    std::string needItemText = CarryInteractable::DefaultFreePrompt;
    std::string collectText = "Collect the coins";
    std::string startText = "Start it";
    Event<> onArmed;
    Event<> onPaidOut;
    Event<> onStarted;

    static void Describe(Schema<AchievementMachineInteractable>& schema);

    bool CanInteract() override;
    std::string GetPrompt() override;
    bool Interact() override;

private:
    void Awake() override;
};

}  // namespace cw
