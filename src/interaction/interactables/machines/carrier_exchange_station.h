#pragma once

#include "interaction/interactables/station_interactable.h"

namespace cw {

class CarrierFollower;

/// Works the carrier with one key: it loads what the hands hold, and fills them when they are free.
class CarrierExchangeStation : public StationInteractable {
public:
    static constexpr const char* FullText = "The carrier is full";
    static constexpr const char* PutText = "Load the critter";
    static constexpr const char* TakeText = "Ask for a critter";

    Ref<CarrierFollower> carrier;  ///< Found when not set.

    static void Describe(Schema<CarrierExchangeStation>& schema);

    /// Also chooses the prompt.
    bool CanInteract() override;
    std::string GetPrompt() override { return currentPrompt; }
    void Interact() override;
    void OnRepeatTick() override {}

private:
    void Awake() override;

    std::string currentPrompt;
};

}  // namespace cw
