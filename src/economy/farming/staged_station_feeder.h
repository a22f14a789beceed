#pragma once

#include "economy/products/product_flow.h"
#include "interaction/interactables/station_interactable.h"

namespace cw {

class StagedProcessingStation;

/// Loads a station one item at a time, from the hands or from a belt, then starts and empties it. While it is switched
/// on, it starts and empties it by itself. Each batch earns a build piece.
class StagedStationFeeder : public StationInteractable, public IProductReceiver {
public:
    Ref<StagedProcessingStation> station;  ///< The one on its object, when not set.
    std::vector<Ref<GameObject>> visuals;  ///< One for each item of a load.
    std::string carryPrompt = "Put the critter in";
    std::string loadedPrompt = "Start";
    std::string finishedPrompt = "Collect";
    std::string idlePrompt = "Bring a critter, then load it";
    Event<> onItemAdded;
    Event<> onStarted;
    Event<> onCollected;

    static void Describe(Schema<StagedStationFeeder>& schema);

    int FedCount() const { return fedCount; }
    int VisualCount() const { return static_cast<int>(visuals.size()); }
    /// From the last item until the station is emptied.
    bool IsLoaded() const { return isLoaded; }

    bool CanInteract() override;
    std::string GetPrompt() override;
    /// The prompt without its key.
    std::string GetStateText() const;
    void Interact() override;
    void OnRepeatTick() override;
    bool TryInsertProduct(int id) override;

    void AddCarriedItem();
    void AddItem();
    void StartStation();
    void Collect();

private:
    void Awake() override;
    void Start() override;
    /// The station has the last word, since a restore or another front may change it.
    void FollowStation();

    int fedCount = 0;
    bool isLoaded = false;
};

}  // namespace cw
