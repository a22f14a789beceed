#pragma once

#include "interaction/interactables/interactable.h"

namespace cw {

class GrowPlot;

/// The front of a plot: one key plants, waters and harvests.
class GrowPlotInteractable : public Interactable {
public:
    Ref<GrowPlot> plot;  ///< The one on its object, when not set.
    std::string plantPrompt = "Plant";
    std::string needItemPrompt = "Bring a critter, then plant";
    std::string waterPrompt = "Water";
    std::string harvestPrompt = "Harvest";
    std::string growingPrompt;
    bool requireCarried = true;
    bool logCarryState = false;  ///< Logs why it asks for an item, in every frame in which it is looked at.
    Event<> onPlanted;           ///< The plot itself listens to this, while the interactable is enabled.
    Event<> onWatered;
    Event<> onHarvested;

    static void Describe(Schema<GrowPlotInteractable>& schema);

    bool IsEmpty() const;
    bool IsPlanted() const;
    bool IsReady() const;

    bool CanInteract() override;
    std::string GetPrompt() override;
    /// Does not raise `onInteract`.
    bool Interact() override;
    /// For wiring: as Interact, but it never takes from the hands, and so cannot plant with `requireCarried`.
    void Use();

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    std::string StateText() const;
    void LogCarryState() const;
};

}  // namespace cw
