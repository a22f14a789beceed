#include "examples/controllers/demo_input.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "player/camera/orbit_follow_camera.h"

namespace cw {

void DemoInput::Describe(Schema<DemoInput>& schema)
{
    schema.Field("orbitCamera", &DemoInput::orbitCamera);
    schema.Field("cameraFollowPoint", &DemoInput::cameraFollowPoint);
}

void DemoInput::Start()
{
    Cursor::SetLockState(CursorLockMode::Locked);
    OrbitControls::Follow(*orbitCamera, cameraFollowPoint, Character());
}

void DemoInput::Update()
{
    // Menus pause the game, and a click on one of their buttons must not take the cursor away.
    if (Input::GetKeyDown(KeyCode::Mouse0) && Time::Scale() > 0)
        Cursor::SetLockState(CursorLockMode::Locked);
    HandleCharacterInput();
}

void DemoInput::HandleCameraInput()
{
    lookInput = OrbitControls::ReadLook();
    OrbitControls::Drive(*orbitCamera, lookInput);
}

}  // namespace cw
