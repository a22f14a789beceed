#pragma once

#include "interaction/interactables/interactable.h"

namespace cw {

/// A place to take something from or to put something at. No object moves: the player carries exactly while the carry
/// view is shown.
class CarryInteractable : public Interactable {
public:
    static constexpr const char* DefaultCarryingPrompt = "Put the critter here";
    static constexpr const char* DefaultFreePrompt = "Bring a critter, then put it here";
    static constexpr const char* DefaultTakePrompt = "Take the critter";
    static constexpr const char* DefaultHandsFullPrompt = "Your hands are full\nFree them, then take the critter";
    static constexpr const char* DefaultNothingLeftPrompt = "Wait for a critter, then take it";

    std::string carryingPrompt = DefaultCarryingPrompt;
    std::string freePrompt = DefaultFreePrompt;
    bool canPutDown = true;
    bool canPickUp = false;
    bool useCustomPrompt = false;  ///< Whether the prompt comes from GetCustomPrompt.
    Event<> onUse;                 ///< After every interaction that was not refused.
    Event<> onRefused;
    Event<> onPutDown;
    Event<> onPickUp;

    static void Describe(Schema<CarryInteractable>& schema);
    /// False without a player.
    static bool IsCarrying();

    std::string GetPrompt() override { return useCustomPrompt ? GetCustomPrompt() : CarryStatePrompt(); }
    virtual std::string GetCustomPrompt() { return CarryStatePrompt(); }
    /// The hands change and the events are raised before availability is asked, so it may act and still return false.
    /// Free hands that cannot take, as while a critter waits under a tool, are refused like a spot that gives nothing.
    bool Interact() override;
    void PutDownIfCarrying();
    void TakeIntoHands();

private:
    const std::string& CarryStatePrompt() const { return IsCarrying() ? carryingPrompt : freePrompt; }
};

}  // namespace cw
