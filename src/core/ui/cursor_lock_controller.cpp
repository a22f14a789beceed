/*
 * Derives the cursor's state from the menus in each frame, so no menu has to report that it opened
 * or closed. Unset menu entries count as closed. The lock state and visibility are written every
 * time, the events only when the result changes.
 */
#include "core/ui/cursor_lock_controller.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"

namespace cw {

void CursorLockController::Describe(Schema<CursorLockController>& schema)
{
    schema.Field("menuObject1", &CursorLockController::menuObject1);
    schema.Field("menuObject2", &CursorLockController::menuObject2);
    schema.Field("menuObject3", &CursorLockController::menuObject3);
    schema.Field("menuObject4", &CursorLockController::menuObject4);
    schema.Field("menuObject5", &CursorLockController::menuObject5);
    schema.Field("extraMenuObjects", &CursorLockController::extraMenuObjects);
    schema.Field("onCursorLocked", &CursorLockController::onCursorLocked);
    schema.Field("onCursorFreed", &CursorLockController::onCursorFreed);
}

bool CursorLockController::IsAnyMenuOpen() const
{
    const auto isOpen = [](const Ref<GameObject>& menu) { return menu && menu->ActiveInHierarchy(); };
    return std::ranges::any_of(std::array{menuObject1, menuObject2, menuObject3, menuObject4, menuObject5}, isOpen) ||
           std::ranges::any_of(extraMenuObjects, isOpen);
}

void CursorLockController::Update()
{
    // Written in every frame, because other components set the cursor too.
    const bool lock = !IsAnyMenuOpen();
    Cursor::SetLockState(lock ? CursorLockMode::Locked : CursorLockMode::Confined);
    Cursor::SetVisible(!lock);

    // `cursorLocked` starts as false, so a scene that begins with a menu open raises no
    // onCursorFreed. Listeners run before the field is updated.
    if (lock == cursorLocked)
        return;
    (lock ? onCursorLocked : onCursorFreed).Invoke();
    cursorLocked = lock;
}

}  // namespace cw
