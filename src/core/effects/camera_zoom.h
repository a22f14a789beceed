#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Camera;

/// Narrows the view while the right mouse button is held.
class CameraZoom : public Behaviour {
public:
    Ref<Camera> zoomCamera;
    float zoomFov = 0;  ///< Degrees.
    float normalFov = 0;
    float lerpFactor = 0;  ///< The share of the way covered in each frame, however long.
    bool returning = false;
    bool disableWhenReturned = false;
    bool zoomLocked = false;

    static void Describe(Schema<CameraZoom>& schema);

    /// Goes back to the normal view, deaf to the button until it is there.
    void StartTransition(bool disableWhenDone);
    void LockZoom() { zoomLocked = true; }
    void UnlockZoom() { zoomLocked = false; }

private:
    void Update() override;
};

}  // namespace cw
