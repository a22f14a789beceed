#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

/// A carry spot that works only so many times. Taking and putting both count.
class LimitedUseCarryInteractable : public CarryInteractable {
public:
    int maxUses = 1;
    int usedCount = 0;
    std::string usedUpCarryingPrompt = "Make room, then put it here";
    std::string usedUpFreePrompt = DefaultNothingLeftPrompt;

    static void Describe(Schema<LimitedUseCarryInteractable>& schema);

    std::string GetCustomPrompt() override;
    bool Interact() override;
    /// Undoes one use, which puts the item back into the player's hands.
    void GiveBackUse();
    bool IsUsedUp() const { return usedCount >= maxUses; }
    bool IsUnused() const { return usedCount <= 0; }
    int UsedCount() const { return usedCount; }
    void SetUsedCount(int count) { usedCount = Mathf::ClampInt(count, 0, maxUses); }
};

}  // namespace cw
