/*
 * Takes a station round from Empty to Loaded, Processing, Finished and back, with each step
 * refused unless the one before it has been done. While it is Processing, a coroutine walks the
 * stages and sets the poses, objects, sounds and events of each. The save holds `state` but not
 * the stage, so a station restored in the middle begins its stages again. Start, OnEnable,
 * StartProcessing and the save callback all reach the coroutine through ResumeSequence, which
 * keeps a second one from running beside the first. Started stations also share a static list,
 * which they leave when destroyed.
 */
#include "economy/farming/staged_processing_station.h"

#include "core/save/save_attributes.h"
#include "economy/farming/produce_counter.h"
#include "platform/audio/audio_source.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// The share of `stageTime` that a pose takes to blend.
constexpr float BlendShare = 0.9f;

}  // namespace

EnumDescription DescribeEnum(StationState)
{
    using enum StationState;
    return {"StationState", {{Empty, "Empty"}, {Loaded, "Loaded"}, {Processing, "Processing"}, {Finished, "Finished"}}};
}

void StagedProcessingStation::Describe(Schema<StagedProcessingStation>& schema)
{
    using Self = StagedProcessingStation;
    schema.Field("stationName", &Self::stationName);
    schema.Field("state", &Self::state, SaveFieldAttribute{}, SaveCallbackAttribute{"ApplyRestoredState"});
    schema.Field("stageTime", &Self::stageTime);
    schema.Field("animate", &Self::animate);
    schema.Field("registeredTransforms", &Self::registeredTransforms);
    schema.Field("stages", &Self::stages);
    schema.Field("processObjects", &Self::processObjects);
    schema.Field("outputAmount", &Self::outputAmount);
    schema.Field("outputPrefab", &Self::outputPrefab);
    schema.Field("emptyPrompt", &Self::emptyPrompt);
    schema.Field("loadedPrompt", &Self::loadedPrompt);
    schema.Field("finishedPrompt", &Self::finishedPrompt);
    schema.Field("onLoaded", &Self::onLoaded);
    schema.Field("onStarted", &Self::onStarted);
    schema.Field("onStage", &Self::onStage);
    schema.Field("onFinished", &Self::onFinished);
    schema.Field("onCollected", &Self::onCollected);
    schema.Action("Load", &Self::Load);
    schema.Action("StartProcessing", &Self::StartProcessing);
    schema.Action("Collect", &Self::Collect);
    schema.Action("CollectAllFinished", &Self::CollectAllFinished);
    schema.Action("ApplyStatePose", &Self::ApplyStatePose);
    schema.Action("SnapToFirstPose", &Self::SnapToFirstPose);
    schema.Action("HideProcessObjects", &Self::HideProcessObjects);
    schema.Action("ApplyRestoredState", &Self::ApplyRestoredState);
}

std::vector<Ref<StagedProcessingStation>> StagedProcessingStation::GetStationsInState(StationState wanted)
{
    // `auto` makes a copy here, so the erase below leaves the shared list alone.
    auto stations = AllStations();
    std::erase_if(stations, [wanted](const auto& each) { return !each || each->state != wanted; });
    return stations;
}

void StagedProcessingStation::CollectAllFinished()
{
    // A copy, since a listener may add or remove stations.
    for (const Ref<StagedProcessingStation>& station : std::vector(AllStations()))
        if (station)
            station->Collect();
}

bool StagedProcessingStation::Load()
{
    if (!IsIn(StationState::Empty))
        return false;
    state = StationState::Loaded;
    SnapToFirstPose();
    onLoaded.Invoke();
    return true;
}

bool StagedProcessingStation::StartProcessing()
{
    // A station without stages has nothing to run and stays Loaded.
    if (!IsIn(StationState::Loaded) || stages.empty())
        return false;
    // Set before the event and the sequence, as ResumeSequence starts only in this state. If the
    // object is inactive now, the state waits for OnEnable to pick it up.
    state = StationState::Processing;
    onStarted.Invoke();
    ResumeSequence();
    return true;
}

bool StagedProcessingStation::Collect()
{
    if (!IsIn(StationState::Finished))
        return false;
    ProduceCounter::Deliver(outputPrefab, ProduceCounter::FindOutputParent(), outputAmount);
    HideProcessObjects();
    SnapToFirstPose();
    stageIndex = 0;
    // Must come before `onCollected`: StagedStationFeeder reads the state when that fires, and
    // would otherwise still take the station for loaded.
    state = StationState::Empty;
    onCollected.Invoke();
    return true;
}

std::string StagedProcessingStation::GetPrompt() const
{
    switch (state) {
    case StationState::Empty:
        return emptyPrompt;
    case StationState::Loaded:
        return loadedPrompt;
    case StationState::Finished:
        return finishedPrompt;
    default:
        return {};
    }
}

float StagedProcessingStation::Progress() const
{
    // With four stages, the second one (index 1) gives 0.25. The sequence leaves the index at 4
    // when it ends, which gives 1 until Collect sets it back to 0.
    return stages.empty() ? 0 : static_cast<float>(stageIndex) / static_cast<float>(StageCount());
}

void StagedProcessingStation::ApplyStagePose(int index, bool instant)
{
    if (index < 0 || index >= StageCount())
        return;
    for (const StationStagePose& pose : stages[index].poses) {
        if (instant)
            pose.Apply();
        else if (pose.target)
            StartRoutine(BlendRoutine(pose));
    }
}

void StagedProcessingStation::ApplyStatePose()
{
    // Empty keeps the pose it has, and Processing gets its poses from the sequence. Finished takes
    // the last stage; with no stages that index is -1, which ApplyStagePose ignores.
    if (state == StationState::Loaded)
        SnapToFirstPose();
    else if (state == StationState::Finished)
        ApplyStagePose(StageCount() - 1, true);
}

void StagedProcessingStation::HideProcessObjects()
{
    for (const Ref<GameObject>& object : processObjects)
        SetActive(object, false);
}

void StagedProcessingStation::Start()
{
    // ResumeSequence does nothing until this is set, so an OnEnable that comes before Start cannot
    // begin the stages early. Hiding the objects comes before resuming, or it could hide what the
    // first stage has just shown.
    startedUp = true;
    allStations->emplace_back(this);
    HideProcessObjects();
    ApplyStatePose();
    ResumeSequence();
}

void StagedProcessingStation::OnDestroy()
{
    // Makes IsIn false for every state, so Load, StartProcessing and Collect refuse from here on,
    // even if a reference is still held.
    shutDown = true;
    std::erase_if(*allStations, [this](const auto& each) { return !each || each == this; });
}

void StagedProcessingStation::ApplyRestoredState()
{
    // A sequence left running would go on through its stages and set Finished over the restored
    // state.
    if (!IsProcessing())
        sequence.Stop();
    ApplyStatePose();
    ResumeSequence();
    restored.Invoke();
}

void StagedProcessingStation::ResumeSequence()
{
    // While a sequence runs, its handle blocks another. An inactive object cannot run one, so it
    // is left for OnEnable.
    if (startedUp && IsIn(StationState::Processing) && !sequence && gameObject->ActiveInHierarchy())
        sequence = StartRoutine(SequenceRoutine());
}

Routine StagedProcessingStation::SequenceRoutine()
{
    // The member itself is the loop counter, so CurrentStage and Progress follow the sequence as
    // it runs.
    for (stageIndex = 0; stageIndex < StageCount(); ++stageIndex) {
        const StationStage& stage = stages[stageIndex];
        BeginStage(stage);
        // With a `stageTime` of 0.5 and three stages, of which one has its own duration of 2, the
        // whole run waits 0.5 + 2 + 0.5 = 3 seconds.
        co_await WaitForSeconds{stage.useOwnDuration ? stage.duration : stageTime};
    }
    // Let go first: a listener may empty, load and start it again.
    sequence = {};
    // Set before the event, so that a listener can call Collect at once.
    state = StationState::Finished;
    onFinished.Invoke();
}

void StagedProcessingStation::BeginStage(const StationStage& stage)
{
    ApplyStagePose(stageIndex, !animate);
    onStage.Invoke(stageIndex);
    std::ranges::for_each(stage.stageObjects, ActivateIfPresent);
    if (stage.clip)
        AudioSource::PlayClipAtPoint(stage.clip, transform->Position(), stage.volume);
    stage.onStageEvent.Invoke();
}

// Takes the pose by value: the coroutine outlives the call, and a reference into `stages` could go
// stale between frames.
Routine StagedProcessingStation::BlendRoutine(StationStagePose pose)
{
    const auto from = StationStagePose::CurrentOf(pose.target);
    // At a `stageTime` of 0.5 the blend takes 0.45 seconds, so it is over just before a stage of
    // the usual length ends.
    const float duration = BlendShare * stageTime;
    // Starts at one frame's time, so the pose already moves in the first frame. A `stageTime` of 0
    // skips the loop, and with it the division by zero.
    for (float elapsed = Time::DeltaTime(); elapsed < duration; elapsed += Time::DeltaTime()) {
        pose.ApplyBlend(from, Mathf::SmoothStep(0, 1, elapsed / duration));
        co_await NextFrame{};
    }
    // The last blended step falls short of the end, so the exact pose is set here.
    pose.Apply();
}

}  // namespace cw
