#pragma once

#include "interaction/interactables/carry/carry_interactable.h"

namespace cw {

/// The front of something with a few places for critters: the interact key puts the carried one in, and a second key
/// takes one out. A subclass says where they are kept. While that is missing it is empty, and takes none.
class HolderInteractable : public CarryInteractable {
public:
    virtual int Count() const = 0;
    virtual int Capacity() const = 0;
    bool IsFull() const { return HasHolder() && Count() >= Capacity(); }
    bool IsEmpty() const { return Count() <= 0; }

    /// Under a tool the hands keep a critter back, so nothing goes in or comes out until it is put away.
    std::string GetCustomPrompt() override;
    bool Interact() override { return TryDeposit(); }
    /// A success ends in CarryInteractable::Interact with free hands: `onRefused` is raised, or with `canPickUp` they
    /// are filled again.
    bool TryDeposit();
    bool TryWithdraw();

protected:
    virtual bool HasHolder() const = 0;
    virtual std::string HolderPrompt() const = 0;
    virtual bool WantsWithdrawal() const = 0;
    virtual void AddOne() = 0;
    virtual void RemoveOne() = 0;
    /// For raising events. By then both the hands and the count have changed.
    virtual void AfterDeposit() = 0;
    virtual void AfterWithdrawal() = 0;

    /// `action` under a line with the count, so that the key label ends up beside the action it belongs to.
    std::string WithCount(std::string_view action) const;
    /// Two parts of one line.
    static std::string Join(std::string_view first, std::string_view second);

private:
    void Update() override;
};

}  // namespace cw
