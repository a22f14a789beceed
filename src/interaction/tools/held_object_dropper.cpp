/*
 * Puts the carried object down when the drop key is pressed, by placing a new copy of dropPrefab
 * on the navigation mesh. The hands are emptied only after the copy exists, so each early return
 * leaves the player still carrying.
 */
#include "interaction/tools/held_object_dropper.h"

#include "core/input/key_bindings.h"
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/scene/schema.h"

namespace cw {

void HeldObjectDropper::Describe(Schema<HeldObjectDropper>& schema)
{
    schema.Field("dropPrefab", &HeldObjectDropper::dropPrefab);
    schema.Field("dropDistance", &HeldObjectDropper::dropDistance);
    schema.Field("dropActionName", &HeldObjectDropper::dropActionName);
    schema.Action("Drop", &HeldObjectDropper::Drop);
}

void HeldObjectDropper::Drop()
{
    constexpr float groundSearchRadius = 5;
    if (!Hands::AreFull())
        return;
    if (!dropPrefab) {
        Log::Warning("{} has nothing to drop", DebugName());
        return;
    }
    const auto dropPoint = PlayerInteractionController::Instance()->DropPoint();
    // Without a drop point, a player at (0, 0, 0) who faces along z with dropDistance 2 searches
    // around (0, 0, 2).
    const Vector3 origin =
        dropPoint ? dropPoint->Position() : transform->Position() + transform->Forward() * dropDistance;
    const auto ground = NavMesh::SamplePosition(origin, groundSearchRadius);
    if (!ground) {
        Log::Warning("There is no ground here to drop anything on");
        return;
    }
    Instantiate(dropPrefab, *ground, Quaternion::Identity);
    Hands::Empty();
    // Held on, the key would go on to demolish what the player stands by.
    Input::TakePress(KeyBindings::Instance()->GetKeyCode(dropActionName));
}

void HeldObjectDropper::Update()
{
    // Collecting and dropping can share a key. Without the second check, the press that filled the
    // hands could empty them again in the same frame.
    if (KeyBindings::Instance()->GetKeyDown(dropActionName) && !Hands::ChangedThisFrame())
        Drop();
}

}  // namespace cw
