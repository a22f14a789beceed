#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

class LoadableStation;

/// The door of the hunter's station: the first critter goes in, and from then on catches come out.
class LoadableStationInteractable : public Interactable {
public:
    Ref<LoadableStation> station;  ///< Found when not set.
    std::string emptyText = "Bring a critter, then train it as a hunter";
    std::string loadText = "Train the critter as a hunter";
    std::string takeText = "Take the hunter's catch";
    std::string handsFullText = CarryInteractable::DefaultHandsFullPrompt;  ///< While a catch waits for full hands.
    Event<> onLoaded;
    Event<> onTaken;

    static void Describe(Schema<LoadableStationInteractable>& schema);

    bool CanInteract() override;
    std::string GetPrompt() override;
    bool Interact() override;

private:
    void Awake() override;
    bool TryLoad();
    bool TryTake();
};

}  // namespace cw
