#pragma once

#include "interaction/interactables/carry/holder_interactable.h"

namespace cw {

class ItemStackProducer;

/// The front of the pile. With free hands the interact key takes its product.
class StackInteractable : public HolderInteractable {
public:
    Ref<ItemStackProducer> producer;  ///< Found when not set.
    std::string putText = "Put the critter on the pile";
    std::string takeText = "Take one off";
    std::string takeProductText = "Take the new critter";
    std::string stackText = DefaultFreePrompt;
    std::string fullText = "Wait for the new critter, then take it";
    std::string handsFullText = DefaultHandsFullPrompt;
    bool allowTake = true;
    std::string takeActionName = Actions::Collect;
    Event<> onItemPlaced;
    Event<> onItemTaken;
    Event<> onProductTaken;
    Event<> onFilled;

    static void Describe(Schema<StackInteractable>& schema);

    int Count() const override;
    int Capacity() const override;
    bool HasProduct() const;
    /// As IsFull, but as the producer saw it in its last update.
    bool IsComplete() const;

    bool Interact() override { return IsCarrying() ? TryPutItem() : TryTakeProduct(); }
    bool TryPutItem() { return TryDeposit(); }
    bool TryTakeItem() { return TryWithdraw(); }
    bool TryTakeProduct();
    void ResetProduct();

private:
    void Awake() override;
    bool HasHolder() const override { return static_cast<bool>(producer); }
    std::string HolderPrompt() const override;
    bool WantsWithdrawal() const override;
    void AddOne() override;
    void RemoveOne() override;
    void AfterDeposit() override;
    void AfterWithdrawal() override { onItemTaken.Invoke(); }
};

}  // namespace cw
