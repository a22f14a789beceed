/*
 * Declares the holder that puts items on a carrier and takes them off, with its texts, its
 * withdraw key and its events open to scene wiring. The private overrides are the hooks through
 * which the base class reaches the carrier.
 */
#pragma once

#include "interaction/interactables/carry/holder_interactable.h"

namespace cw {

class CarrierFollower;

/// Loads and unloads the carrier.
class CarrierLoadInteractable : public HolderInteractable {
public:
    Ref<CarrierFollower> carrier;  ///< Found when not set.
    std::string depositPrompt = "Load the critter";
    // {key} is replaced each time the prompt is built, so a rebound key shows up without touching
    // this text.
    std::string withdrawHint = "Take one off {key}";
    std::string idlePrompt = DefaultFreePrompt;
    std::string fullPrompt = "Make room, then load another";
    // Stands before idlePrompt when the carrier is empty and the hands are not carrying; that
    // prompt shows no count.
    std::string emptyPrefix = "Empty carrier";
    bool allowWithdraw = true;
    std::string withdrawAction = Actions::Withdraw;  ///< Rebinding it changes the key and the hint alike.
    Event<> onDeposited;
    Event<> onWithdrawn;
    Event<> onBecameFull;
    Event<> onBecameEmpty;

    static void Describe(Schema<CarrierLoadInteractable>& schema);

    int Count() const override;
    int LoadedCount() const { return Count(); }
    int Capacity() const override;

private:
    void Awake() override;
    // AddOne and RemoveOne dereference the carrier without a check and rely on this being true.
    bool HasHolder() const override { return static_cast<bool>(carrier); }
    std::string HolderPrompt() const override;
    bool WantsWithdrawal() const override;
    void AddOne() override;
    void RemoveOne() override;
    void AfterDeposit() override;
    void AfterWithdrawal() override;
};

}  // namespace cw
