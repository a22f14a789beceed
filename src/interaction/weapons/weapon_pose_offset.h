#pragma once

#include "platform/math/quaternion.h"

namespace cw {

/// A component on a weapon's object that moves it away from its rest pose. The weapon asks once a frame, rotation
/// first. Smoothing advances inside these calls, so no one else may make them.
class IWeaponPoseOffset {
public:
    virtual Quaternion GetRotationOffset() = 0;
    virtual Vector3 GetPositionOffset() = 0;

protected:
    ~IWeaponPoseOffset() = default;
};

}  // namespace cw
