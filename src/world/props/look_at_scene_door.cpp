/*
 * Casts a short ray from the view camera every frame, shows a prompt while it meets an object with
 * the door tag, and on the key press completes progression step 0 and loads the yard. Without a
 * view camera nothing happens, not even the prompt.
 */
#include "world/props/look_at_scene_door.h"

#include "economy/progression/progression_registry.h"
#include "interaction/interactables/key_label.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

namespace {

constexpr float Reach = 4;
constexpr KeyCode OpenKey = KeyCode::F;
constexpr int YardScene = 2;

}  // namespace

void LookAtSceneDoor::Describe(Schema<LookAtSceneDoor>& schema)
{
    schema.Field("viewCamera", &LookAtSceneDoor::viewCamera);
    schema.Field("promptText", &LookAtSceneDoor::promptText);
}

void LookAtSceneDoor::Start()
{
    // Looked up once, so a registry that appears after this Start is not noticed, and the door
    // then stays shut.
    progression = ProgressionRegistry::Instance();
}

void LookAtSceneDoor::Update()
{
    if (!viewCamera)
        return;
    // Only what the ray returns is tested for the tag, so a door beyond Reach is not seen.
    const auto hit = Physics::Raycast(viewCamera->Position(), viewCamera->Forward(), Reach);
    const bool atDoor = hit && hit->collider->CompareTag(DoorTag);
    // The else branch clears the prompt as soon as the player looks away.
    if (promptText)
        promptText->text = atDoor ? KeyLabel::Append("Slip out to the yard", KeyLabel::Short(OpenKey)) : "";
    if (!atDoor || !progression || !Input::GetKeyDown(OpenKey))
        return;
    // The step is completed before the load is asked for, while this scene's registry is still at
    // hand.
    progression->CompleteStep(0);
    SceneManager::LoadScene(YardScene);
}

}  // namespace cw
