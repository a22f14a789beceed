/*
 * Turns one frame's axes and camera rotation into a bounded move and a level heading.
 */
#include "player/controller/character_input.h"

namespace cw {

Vector3 CharacterInputFrame::RawMove() const
{
    return Vector3::ClampMagnitude({rightAxis, 0, forwardAxis}, 1);
}

Quaternion CharacterInputFrame::CameraHeading(Vector3 up) const
{
    const auto flattened = [&](Vector3 axis) {
        return Vector3::ProjectOnPlane(cameraRotation * axis, up).Normalized();
    };
    // Looking along `up` leaves no forward on the plane, hence the fallback.
    const Vector3 ahead = flattened(Vector3::Forward);
    return Quaternion::LookRotation(ahead == Vector3::Zero ? flattened(Vector3::Up) : ahead, up);
}

}  // namespace cw
