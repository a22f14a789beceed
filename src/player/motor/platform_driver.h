#pragma once

#include "platform/math/quaternion.h"

namespace cw {

/// Decides where a KinematicPlatformBody goes.
class IPlatformDriver {
public:
    /// The pose comes in as the platform's present one and goes out as the one to reach `dt` seconds later.
    virtual void ComputeGoalPose(Vector3& position, Quaternion& rotation, float dt) = 0;

protected:
    ~IPlatformDriver() = default;
};

}  // namespace cw
