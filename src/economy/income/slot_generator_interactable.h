#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

class SlotIncomeGenerator;

/// The front of the critter wheel: the interact key puts a carried critter in, and another key takes one out.
class SlotGeneratorInteractable : public CarryInteractable {
public:
    Ref<SlotIncomeGenerator> generator;  ///< The one on the same object, when not set.
    std::string depositPrompt = "Put the critter in the wheel";
    std::string withdrawPrompt = "Take one out";
    std::string statusPrompt = DefaultFreePrompt;
    std::string fullPrompt = "The wheel is full";
    std::string emptyPrompt = "Empty wheel";
    bool allowWithdraw = true;
    std::string withdrawAction = Actions::Withdraw;
    bool showIncome = true;
    Event<> onDeposited;
    Event<> onWithdrawn;
    Event<> onFull;
    Event<> onEmpty;
    Event<> onFirstSlot;
    Event<> onLastRemoved;

    static void Describe(Schema<SlotGeneratorInteractable>& schema);

    int SlotCount() const;
    static int MaxSlots();
    bool IsFull() const { return SlotCount() >= MaxSlots(); }
    bool IsEmpty() const { return SlotCount() <= 0; }
    bool IsActive() const;
    int Income() const;

    std::string GetCustomPrompt() override;
    bool Interact() override { return TryDeposit(); }
    bool TryDeposit();
    bool Withdraw();

private:
    void Awake() override;
    void Update() override;
    std::string ActionPrompt() const;
};

}  // namespace cw
