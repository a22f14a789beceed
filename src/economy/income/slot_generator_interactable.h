/*
 * Declares the player's side of the critter wheel: its prompts, its events and the overrides
 * through which the holder base class reaches the generator. It keeps no count of its own; Count,
 * Income and IsActive ask the generator each time.
 */
#pragma once

#include "interaction/interactables/carry/holder_interactable.h"

namespace cw {

class SlotIncomeGenerator;

/// The front of the critter wheel: the interact key puts a carried critter in, and another key takes one out.
class SlotGeneratorInteractable : public HolderInteractable {
public:
    Ref<SlotIncomeGenerator> generator;  ///< Found when not set.
    std::string depositPrompt = "Put the critter in the wheel";
    std::string withdrawPrompt = "Take one out";
    std::string statusPrompt = DefaultFreePrompt;
    std::string fullPrompt = "Make room, then add another";
    std::string emptyPrompt = "Empty wheel";
    bool allowWithdraw = true;
    std::string withdrawAction = Actions::Withdraw;
    bool showIncome = true;
    Event<> onDeposited;
    Event<> onWithdrawn;
    Event<> onFull;
    Event<> onEmpty;
    // Raised after onDeposited, when the count has become 1.
    Event<> onFirstSlot;
    Event<> onLastRemoved;

    static void Describe(Schema<SlotGeneratorInteractable>& schema);

    int Count() const override;
    // Comes from a constant of the generator class, so it is known even while no generator is set.
    int Capacity() const override { return MaxSlots(); }
    int SlotCount() const { return Count(); }
    static int MaxSlots();
    bool IsActive() const;
    int Income() const;
    // Gives callers and the schema a public way to the base class's withdrawal.
    bool Withdraw() { return TryWithdraw(); }

private:
    void Awake() override;
    bool HasHolder() const override { return static_cast<bool>(generator); }
    std::string HolderPrompt() const override;
    bool WantsWithdrawal() const override;
    void AddOne() override;
    void RemoveOne() override;
    void AfterDeposit() override;
    void AfterWithdrawal() override;
    std::string ActionPrompt() const;
};

}  // namespace cw
