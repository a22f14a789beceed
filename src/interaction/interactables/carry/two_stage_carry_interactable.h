#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

/// A spot where the player first puts something down and later, when something else says so, takes it back.
class TwoStageCarryInteractable : public CarryInteractable {
public:
    bool firstStageReady = true;
    bool secondStageReady = false;
    std::string firstStageCarryingPrompt = DefaultCarryingPrompt;
    std::string secondStageFreePrompt = DefaultTakePrompt;
    std::string firstStageFreePrompt = DefaultFreePrompt;
    std::string secondStageCarryingPrompt = DefaultHandsFullPrompt;

    static void Describe(Schema<TwoStageCarryInteractable>& schema);

    std::string GetCustomPrompt() override;
    bool Interact() override;
    void SetFirstStageReady() { firstStageReady = true; }
    void SetSecondStageReady() { secondStageReady = true; }

private:
    bool PutDown();
    bool TakeBack();
};

}  // namespace cw
