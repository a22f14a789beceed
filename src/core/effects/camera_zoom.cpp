/*
 * Moves the camera's field of view, frame by frame, towards the zoomed or the normal angle.
 * StartTransition only sets flags; Update does the moving, and on arrival clears them and may
 * switch the component off. The lock stops zooming in but not the way back.
 */
#include "core/effects/camera_zoom.h"

#include "platform/input/input.h"
#include "platform/rendering/camera.h"
#include "platform/scene/schema.h"

namespace cw {

void CameraZoom::Describe(Schema<CameraZoom>& schema)
{
    schema.Field("zoomCamera", &CameraZoom::zoomCamera);
    schema.Field("zoomFov", &CameraZoom::zoomFov);
    schema.Field("normalFov", &CameraZoom::normalFov);
    schema.Field("lerpFactor", &CameraZoom::lerpFactor);
    schema.Field("returning", &CameraZoom::returning);
    schema.Field("disableWhenReturned", &CameraZoom::disableWhenReturned);
    schema.Field("zoomLocked", &CameraZoom::zoomLocked);
    schema.Action("StartTransition", &CameraZoom::StartTransition);
    schema.Action("LockZoom", &CameraZoom::LockZoom);
    schema.Action("UnlockZoom", &CameraZoom::UnlockZoom);
}

void CameraZoom::StartTransition(bool disableWhenDone)
{
    returning = true;
    disableWhenReturned = disableWhenDone;
}

void CameraZoom::Update()
{
    constexpr float closeEnough = 0.1f;
    const bool zooming = !returning && !zoomLocked && Input::GetMouseButton(1);
    float& fieldOfView = zoomCamera->fieldOfView;
    // With a factor of 0.5, a return from 40 to 60 degrees goes 50, 55, 57.5. The steps keep
    // shrinking, so arrival is judged by closeEnough and the exact angle is then set.
    fieldOfView = Mathf::Lerp(fieldOfView, zooming ? zoomFov : normalFov, lerpFactor);
    if (!returning || std::abs(fieldOfView - normalFov) >= closeEnough)
        return;
    fieldOfView = normalFov;
    returning = false;
    // Cleared as it is read, so the request holds for one return only.
    if (std::exchange(disableWhenReturned, false))
        SetEnabled(false);
}

}  // namespace cw
