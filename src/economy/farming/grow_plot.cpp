/*
 * Runs a plot through Empty, Planted, Growing and Ready, and back to Empty at harvest. Plant and
 * Water move the state on, Update steps through the visuals by time, and Harvest hands the produce
 * to ProduceCounter. ShowState draws what `state` and `stageIndex` say together, so a change to
 * what should be seen has to be followed by a call to it. The `removed` flag stops these steps
 * once Remove has run, since the object lives on until the frame ends.
 */
#include "economy/farming/grow_plot.h"

#include "core/save/save_attributes.h"
#include "core/save/save_system.h"
#include "core/save/saveable_behaviour.h"
#include "economy/achievements/activity_counter.h"
#include "economy/farming/produce_counter.h"
#include "platform/scene/schema.h"

namespace cw {

EnumDescription DescribeEnum(PlotState)
{
    using enum PlotState;
    return {"PlotState", {{Empty, "Empty"}, {Planted, "Planted"}, {Growing, "Growing"}, {Ready, "Ready"}}};
}

void GrowPlot::Describe(Schema<GrowPlot>& schema)
{
    using Self = GrowPlot;
    // The visual depends on `state` and `stageIndex` together, so both name ShowState as their
    // callback.
    schema.Field("state", &Self::state, SaveFieldAttribute{}, SaveCallbackAttribute{"ShowState"});
    schema.Field("stageIndex", &Self::stageIndex, SaveFieldAttribute{}, SaveCallbackAttribute{"ShowState"});
    schema.Field("harvestAmount", &Self::harvestAmount);
    schema.Field("stageInterval", &Self::stageInterval);
    schema.Field("waterPrompt", &Self::waterPrompt);
    schema.Field("harvestPrompt", &Self::harvestPrompt);
    schema.Field("outputParent", &Self::outputParent);
    schema.Field("productPrefab", &Self::productPrefab);
    schema.Field("stageVisuals", &Self::stageVisuals);
    schema.Field("onWatered", &Self::onWatered);
    schema.Field("onRemoved", &Self::onRemoved);
    schema.Field("growthPaused", &Self::growthPaused);
    schema.Field("interactionLocked", &Self::interactionLocked);
    schema.Action("Plant", &Self::Plant);
    schema.Action("Water", &Self::Water);
    schema.Action("Harvest", &Self::Harvest);
    schema.Action("Remove", &Self::Remove);
    schema.Action("DestroyPlot", &Self::DestroyPlot);
    schema.Action("ShowState", &Self::ShowState);
}

void GrowPlot::Plant()
{
    if (removed)
        return;
    state = PlotState::Planted;
    stageIndex = 0;
    ShowState();
}

void GrowPlot::Water()
{
    if (removed)
        return;
    // Coming from Planted, the visual stays the same, as ShowState treats both states alike; hence
    // no call to it.
    state = PlotState::Growing;
    onWatered.Invoke();
}

void GrowPlot::Harvest()
{
    if (removed)
        return;
    ProduceCounter::Deliver(productPrefab, outputParent, harvestAmount);
    stageIndex = 0;
    state = PlotState::Empty;
    if (activityCounter)
        activityCounter->Increment();
    ShowState();
}

bool GrowPlot::TryInsertProduct(int id)
{
    if (removed || id != FeedProduct || state != PlotState::Empty)
        return false;
    Plant();
    return true;
}

void GrowPlot::Remove()
{
    // The flag is set before anything else, so a listener of `onRemoved` that calls Remove again
    // gets no further than this.
    if (std::exchange(removed, true))
        return;
    LeaveList();
    onRemoved.Invoke();
    DestroyPlot();
}

void GrowPlot::DestroyPlot()
{
    LeaveSaveFile();
    Destroy(gameObject);
}

void GrowPlot::Awake()
{
    timer = stageInterval;
    activityCounter = FindObjectOfType<ActivityCounter>();
    plotListOwner = FindObjectOfType<GrowPlotList>();
}

void GrowPlot::Start()
{
    if (const auto output = ProduceCounter::FindOutputParent())
        outputParent = output;
    // Remove may have come before Start; a removed plot must not enter the list.
    if (plotListOwner && !removed)
        plotListOwner->plots.push_back(transform);
    ShowState();
}

void GrowPlot::Update()
{
    if (removed || growthPaused || state != PlotState::Growing)
        return;
    timer -= Time::DeltaTime();
    if (timer > 0 || stageVisuals.empty())
        return;
    timer = stageInterval;
    // With three visuals, the plot starts on 0, moves to 1 and 2 after one and two intervals, and
    // is Ready after the third, when the index reaches 3. ShowState then keeps to the last visual.
    if (++stageIndex >= std::ssize(stageVisuals))
        state = PlotState::Ready;
    ShowState();
}

void GrowPlot::ShowState()
{
    if (stageVisuals.empty())
        return;
    const int last = static_cast<int>(stageVisuals.size()) - 1;
    // The clamp keeps a restored index within the list, even if there are now fewer visuals than
    // when it was saved.
    const int index = state == PlotState::Ready ? last : Mathf::ClampInt(stageIndex, 0, last);
    const Ref<GameObject> shown = state == PlotState::Empty ? nullptr : stageVisuals[index];
    // Compares objects, not positions: a visual that is listed twice would otherwise be switched
    // off again by its other entry.
    for (const Ref<GameObject>& visual : stageVisuals)
        SetActive(visual, visual == shown);
}

void GrowPlot::LeaveList()
{
    // Runs from Remove and again from OnDisable; the second time there is nothing left to erase.
    if (plotListOwner)
        std::erase(plotListOwner->plots, transform);
}

void GrowPlot::LeaveSaveFile() const
{
    for (const Ref<SaveableBehaviour>& saveable : GetComponents<SaveableBehaviour>())
        SaveSystem::Unregister(saveable);
}

}  // namespace cw
