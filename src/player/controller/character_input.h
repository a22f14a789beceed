#pragma once

#include "platform/math/quaternion.h"

namespace cw {

/// What the player asks of a character in one frame. The flags are true only in the frame of the key's press or
/// release.
struct CharacterInputFrame {
    float forwardAxis = 0;  ///< -1..1.
    float rightAxis = 0;    ///< -1..1.
    Quaternion cameraRotation;
    bool jumpPressed = false;
    bool crouchPressed = false;
    bool crouchReleased = false;

    /// The two axes as a vector no longer than 1, with z forward.
    Vector3 RawMove() const;
    /// The camera's heading on the plane of `up`. Looking straight down, that is where the top of the screen points.
    Quaternion CameraHeading(Vector3 up) const;
};

/// What code asks of a character, in world space.
struct AgentMoveInput {
    Vector3 worldMove;  ///< No longer than 1.
    Vector3 worldLook;
};

}  // namespace cw
