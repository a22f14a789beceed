#pragma once

#include "platform/scene/behaviour.h"
#include "player/motor/platform_driver.h"

namespace cw {

class KinematicPlatformBody;

/// Slides a platform to and fro about its starting pose, spins it and rocks it. Axes are the world's; frequencies are
/// radians per second.
class OscillatingPlatformDriver : public Behaviour, public IPlatformDriver {
public:
    Ref<KinematicPlatformBody> platform;
    Vector3 translationAxis{1, 0, 0};
    float translationAmplitude = 10;  ///< Metres.
    float translationFrequency = 1;
    Vector3 spinAxis{0, 1, 0};  ///< Its length multiplies the speed.
    float spinSpeed = 10;       ///< Degrees per second.
    Vector3 swingAxis;          ///< Zero for no rocking.
    float swingAmplitude = 10;  ///< Degrees.
    float swingFrequency = 10;

    static void Describe(Schema<OscillatingPlatformDriver>& schema);

    void ComputeGoalPose(Vector3& position, Quaternion& rotation, float dt) override;

private:
    void Start() override;

    Vector3 startPosition;
    Quaternion startRotation;
};

}  // namespace cw
