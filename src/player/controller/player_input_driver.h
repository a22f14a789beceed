#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class OrbitFollowCamera;
class PlayerCharacterController;

/// Connects the keyboard and mouse to the player's character and camera. It leaves the cursor alone, and turns the
/// view only while that is locked.
class PlayerInputDriver : public Behaviour {
public:
    Ref<PlayerCharacterController> Character;
    Ref<OrbitFollowCamera> ViewCamera;
    std::string JumpAction = "Jump";  ///< An action of KeyBindings.

    static void Describe(Schema<PlayerInputDriver>& schema);

private:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void TurnViewWithPlatform();
};

}  // namespace cw
