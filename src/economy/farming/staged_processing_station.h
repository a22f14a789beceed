#pragma once

#include "core/props/state_source.h"
#include "economy/farming/station_stage.h"
#include "platform/scene/run_static.h"

namespace cw {

struct EnumDescription;

enum class StationState { Empty = 0, Loaded = 1, Processing = 2, Finished = 3 };
EnumDescription DescribeEnum(StationState);

/// A machine that is loaded, started and emptied. In between it moves through its stages; emptying it sends produce to
/// the scene's output.
class StagedProcessingStation : public Behaviour, public IStateSource {
public:
    std::string stationName = "Station";
    StationState state = StationState::Empty;
    float stageTime = 0.5f;  ///< Seconds: the usual length of a stage, and what paces every pose's blend.
    bool animate = true;     ///< Whether poses blend; otherwise they snap.
    std::vector<Ref<Transform>> registeredTransforms;  ///< For other components to fill and read.
    std::vector<StationStage> stages;
    std::vector<Ref<GameObject>> processObjects;  ///< Hidden at the start and by Collect.
    int outputAmount = 10;
    Ref<GameObject> outputPrefab;
    std::string emptyPrompt = "Load";
    std::string loadedPrompt = "Start";
    std::string finishedPrompt = "Collect";
    Event<> onLoaded;
    Event<> onStarted;
    Event<int> onStage;
    Event<> onFinished;
    Event<> onCollected;
    Event<> restored;  ///< The save file has set `state`.

    static void Describe(Schema<StagedProcessingStation>& schema);
    /// In the order in which they started.
    static const std::vector<Ref<StagedProcessingStation>>& AllStations() { return *allStations; }
    static std::vector<Ref<StagedProcessingStation>> GetStationsInState(StationState wanted);
    static void CollectAllFinished();
    static void ActivateIfPresent(Ref<GameObject> object) { SetActive(object, true); }

    /// Each changes nothing and answers false in the wrong state, and once the station is gone.
    bool Load();
    bool StartProcessing();
    bool Collect();

    std::string GetPrompt() const;
    int StateNumber() const override { return static_cast<int>(state); }
    int StageCount() const { return static_cast<int>(stages.size()); }
    int CurrentStage() const { return stageIndex; }
    bool IsProcessing() const { return state == StationState::Processing; }
    float Progress() const;

    /// Does nothing for an index outside the stages.
    void ApplyStagePose(int index, bool instant);
    void ApplyStatePose();
    void SnapToFirstPose() { ApplyStagePose(0, true); }
    void HideProcessObjects();

private:
    static inline RunStatic<std::vector<Ref<StagedProcessingStation>>> allStations;

    void OnEnable() override { ResumeSequence(); }
    void Start() override;
    void OnDestroy() override;
    bool IsIn(StationState wanted) const { return !shutDown && state == wanted; }
    void ApplyRestoredState();
    /// Runs the stages from the first when it is processing and nothing drives it, as after a restart.
    void ResumeSequence();
    Routine SequenceRoutine();
    void BeginStage(const StationStage& stage);
    Routine BlendRoutine(StationStagePose pose);

    int stageIndex = 0;
    RoutineHandle sequence;
    bool startedUp = false;
    bool shutDown = false;
};

}  // namespace cw
