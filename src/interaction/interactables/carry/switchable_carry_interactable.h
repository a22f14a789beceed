#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

/// A source that something else arms, and that gives one item before it must be armed again.
class SwitchableCarryInteractable : public CarryInteractable {
public:
    bool isEnabled = false;
    Ref<GameObject> indicator;  ///< Shown while armed.
    std::string enabledFreePrompt = DefaultTakePrompt;
    std::string disabledPrompt = DefaultNothingLeftPrompt;
    std::string enabledCarryingPrompt = DefaultHandsFullPrompt;

    static void Describe(Schema<SwitchableCarryInteractable>& schema);

    std::string GetCustomPrompt() override;
    bool Interact() override;
    void Enable();
    /// For a source whose state before it is armed changes, as a trap that cannot take bait yet.
    void SetDisabledPrompt(std::string prompt) { disabledPrompt = std::move(prompt); }
    bool IsEnabled() const { return isEnabled; }
    void RefreshIndicator();

private:
    void Awake() override;
};

}  // namespace cw
