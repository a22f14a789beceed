#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

// Interactables that need nothing but scene wiring.

/// Shows a prompt for whichever of four states the scene sets. In state 3 it is busy: silent and unusable.
class MultiStateInteractable : public Interactable {
public:
    int state = 0;
    std::string idleText = CarryInteractable::DefaultFreePrompt;
    std::string stage1Text = "Collect the coins";
    std::string stage2Text = "Start it";
    std::string idleCarryingText = CarryInteractable::DefaultCarryingPrompt;

    static void Describe(Schema<MultiStateInteractable>& schema);

    int State() const { return state; }
    void SetStateNumber(int value) { state = value; }
    bool CanInteract() override { return state != Busy; }
    std::string GetPrompt() override;

private:
    enum Stage { Idle = 0, First = 1, Second = 2, Busy = 3 };
};

/// A switch. Its position is its own, apart from the ticking on/off state of its base; content calls it `switchedOn`.
class OnOffInteractable : public Interactable {
public:
    bool isOn = false;
    std::string onText = "Switch off";
    std::string offText = "Switch on";

    static void Describe(Schema<OnOffInteractable>& schema);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value) { isOn = value; }
    std::string GetPrompt() override { return isOn ? onText : offText; }
    /// Flips even when the base then refuses.
    bool Interact() override;
};

/// Always offered, so that a subclass whose condition fails can say why.
class ConditionalPromptInteractable : public Interactable {
public:
    std::string unavailableText = "Not available";

    static void Describe(Schema<ConditionalPromptInteractable>& schema);

    bool CanInteract() override { return true; }
    std::string GetPrompt() override { return CheckCondition() ? Interactable::GetPrompt() : unavailableText; }
};

/// Is gone once used.
class OneShotInteractable : public Interactable {
public:
    std::string customPrompt = "Take";
    bool destroyOnUse = true;

    static void Describe(Schema<OneShotInteractable>& schema);

    std::string GetPrompt() override { return customPrompt; }
    bool Interact() override;
};

/// Has a second event, which other wiring raises.
class EventInteractable : public Interactable {
public:
    std::string customPrompt = "Use";
    Event<> onFired;

    static void Describe(Schema<EventInteractable>& schema);

    std::string GetPrompt() override { return customPrompt; }
    void FireEvent() { onFired.Invoke(); }

private:
    void Start() override;
};

}  // namespace cw
