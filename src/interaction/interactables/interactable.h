#pragma once

#include "interaction/interactables/usable.h"

namespace cw {

/// Something the player uses by looking at it and pressing, or holding, the interact key. It shares its object with
/// the collider that the view ray hits.
class Interactable : public Usable {
public:
    bool requiresHold = false;
    float holdDuration = 2;     ///< Seconds.
    bool useCondition = false;  ///< Whether CanInteract asks CheckCondition.
    Event<> onHoverEnter;
    Event<> onHoverExit;
    Event<float> onHoldProgress;
    Event<> onInteract;

    Interactable() : Usable("interactable", "Use") {}
    static void Describe(Schema<Interactable>& schema);

    bool RequiresHold() const { return requiresHold; }
    float HoldDuration() const { return holdDuration; }
    bool IsHovered() const { return isHovered; }

    bool CanInteract() override { return !useCondition || CheckCondition(); }
    virtual bool CheckCondition() { return true; }
    std::string GetPrompt() override;
    /// False when it refused. Here it raises `onInteract`.
    virtual bool Interact();
    void OnRepeatTick() override {}

    void HoverEnter();
    void HoverExit();
    /// True when the hold is complete.
    bool AddHoldTime(float seconds);
    /// 0..1; always 0 without `requiresHold`.
    float GetHoldProgress() const;
    void ResetHold() { holdElapsed = 0; }
    void UpdateHoldProgress() { onHoldProgress.Invoke(GetHoldProgress()); }

protected:
    void Awake() override;

private:
    bool isHovered = false;
    float holdElapsed = 0;
};

}  // namespace cw
