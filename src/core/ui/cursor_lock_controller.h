#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Frees the cursor while any of its menus is active in the hierarchy, and captures it otherwise. One to a scene.
class CursorLockController : public Behaviour {
public:
    Ref<GameObject> menuObject1, menuObject2, menuObject3, menuObject4, menuObject5;
    std::vector<Ref<GameObject>> extraMenuObjects;
    Event<> onCursorLocked;  ///< Also in the first frame, if no menu is open then.
    Event<> onCursorFreed;

    static void Describe(Schema<CursorLockController>& schema);

    bool IsAnyMenuOpen() const;

private:
    void Update() override;

    bool cursorLocked = false;
};

}  // namespace cw
