#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Makes the Text on its object follow the player's bindings: "{Jump}" in it becomes the name of that action's key.
/// Keys are rebound only in the menu, so once for each scene is enough.
class KeyCaption : public Behaviour {
    void Start() override;
};

}  // namespace cw
