#pragma once

#include "platform/scene/behaviour.h"
#include "player/motor/platform_driver.h"

namespace cw {

class KinematicPlatformBody;
class PlayableDirector;

/// Moves a platform along the timeline that animates this object, at a speed of its own.
class ScaledTimelineDriver : public Behaviour, public IPlatformDriver {
public:
    Ref<KinematicPlatformBody> platform;
    float timeScale = 1;
    Ref<PlayableDirector> director;

    static void Describe(Schema<ScaledTimelineDriver>& schema);

    void ComputeGoalPose(Vector3& position, Quaternion& rotation, float dt) override;
    /// Poses the object as at `time`, wrapped into the timeline.
    void SetTime(double time);

private:
    void Start() override;
};

}  // namespace cw
