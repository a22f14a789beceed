#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class AudioClip;

/// Where a stage puts one part of its machine.
struct StationStagePose {
    Ref<Transform> target;
    Vector3 localPosition;
    Quaternion localRotation;
    Vector3 localScale = Vector3::One;

    static void Describe(Schema<StationStagePose>& schema);
    static StationStagePose CurrentOf(Ref<Transform> part);

    /// Both pass over a target that is gone.
    void Apply() const;
    void ApplyBlend(const StationStagePose& from, float share) const;
};

/// One step of a StagedProcessingStation's work.
struct StationStage {
    std::string stageName = "Stage";
    std::vector<StationStagePose> poses;
    bool useOwnDuration = false;
    float duration = 0.5f;                      ///< Seconds.
    std::vector<Ref<GameObject>> stageObjects;  ///< Switched on as it begins.
    Ref<AudioClip> clip;
    float volume = 1;
    Event<> onStageEvent;

    static void Describe(Schema<StationStage>& schema);
};

}  // namespace cw
