#pragma once

#include "platform/scene/behaviour.h"
#include "player/motor/platform_driver.h"

namespace cw {

class KinematicPlatformBody;
class PlayableDirector;

/// Moves a platform along the timeline that animates this object, round and round on the game's clock.
class TimelinePlatformDriver : public Behaviour, public IPlatformDriver {
public:
    Ref<KinematicPlatformBody> Body;
    Ref<PlayableDirector> Director;

    static void Describe(Schema<TimelinePlatformDriver>& schema);

    void ComputeGoalPose(Vector3& position, Quaternion& rotation, float dt) override;
    /// Poses the object as at `time`, wrapped into the timeline.
    void EvaluateAt(double time);

private:
    void Start() override;
};

/// Gives the pose that `director` has for `animated` at `time`, wrapped, and leaves `animated` where it is.
void PeekTimelinePose(PlayableDirector& director, double time, Transform& animated, Vector3& position,
                      Quaternion& rotation);

}  // namespace cw
