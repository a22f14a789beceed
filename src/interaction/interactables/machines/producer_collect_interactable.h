#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

class TimedProducer;

/// Takes a timed producer's critter into the hands.
class ProducerCollectInteractable : public Interactable {
public:
    Ref<TimedProducer> producer;  ///< Found when not set.
    std::string carryingPrompt = CarryInteractable::DefaultHandsFullPrompt;
    Event<> onCollected;

    ProducerCollectInteractable() { prompt = CarryInteractable::DefaultTakePrompt; }
    static void Describe(Schema<ProducerCollectInteractable>& schema);

    bool CanInteract() override { return CheckCondition(); }
    bool CheckCondition() override;
    std::string GetPrompt() override;
    bool Interact() override;

private:
    void Awake() override;
};

}  // namespace cw
