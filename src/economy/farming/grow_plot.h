#pragma once

#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"

namespace cw {

class ActivityCounter;
struct EnumDescription;

enum class PlotState { Empty = 0, Planted = 1, Growing = 2, Ready = 3 };
EnumDescription DescribeEnum(PlotState);

/// Knows where the scene's plots are. They enter and leave by themselves.
class GrowPlotList : public Behaviour {
public:
    std::vector<Ref<Transform>> plots;
};

/// A bed that is planted, watered, left to grow and harvested. The harvest goes to the scene's produce output.
class GrowPlot : public Behaviour, public IProductReceiver {
public:
    PlotState state = PlotState::Empty;
    int harvestAmount = 0;
    float stageInterval = 0.1f;  ///< Seconds that each visual shows while it grows.
    std::string waterPrompt;     ///< These two, when not empty, replace the interactable's.
    std::string harvestPrompt;
    Ref<Transform> outputParent;  ///< Replaced at Start by the scene's produce output, if there is one.
    Ref<GameObject> productPrefab;
    std::vector<Ref<GameObject>> stageVisuals;  ///< First to last. Repeat one to show it for longer.
    Event<> onWatered;
    Event<> onRemoved;
    bool growthPaused = false;
    bool interactionLocked = false;

    static void Describe(Schema<GrowPlot>& schema);

    bool IsRemoved() const { return removed; }

    /// These three do not ask what state it is in. They do nothing once it is removed.
    void Plant();
    void Water();
    void Harvest();
    bool TryInsertProduct(int id) override;

    /// Takes it out of the game and the save, once.
    void Remove();
    /// The same without `onRemoved`, and it works on until the frame ends.
    void DestroyPlot();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDisable() override { LeaveList(); }
    void OnDestroy() override { LeaveSaveFile(); }
    /// Shows the one visual that goes with its state, or none.
    void ShowState();
    void LeaveList();
    void LeaveSaveFile() const;

    float timer = 0;  ///< Seconds to the next visual.
    int stageIndex = 0;
    bool removed = false;
    Ref<ActivityCounter> activityCounter;
    Ref<GrowPlotList> plotListOwner;
};

}  // namespace cw
