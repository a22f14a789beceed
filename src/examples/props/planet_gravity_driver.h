#pragma once

#include "platform/scene/behaviour.h"
#include "player/motor/platform_driver.h"

namespace cw {

class KinematicPlatformBody;
class PlayerCharacterController;
class TeleportPad;

/// Spins a round platform, and pulls the characters who came by its entry pad towards its centre until they leave by
/// its exit pad.
class PlanetGravityDriver : public Behaviour, public IPlatformDriver {
public:
    Ref<KinematicPlatformBody> platform;
    float gravityStrength = 10;
    Vector3 rotationAxis{0, 0, 1};  ///< Its length multiplies the speed.
    float rotationSpeed = 10;       ///< Degrees per second.
    Ref<TeleportPad> entryPad;
    Ref<TeleportPad> exitPad;

    static void Describe(Schema<PlanetGravityDriver>& schema);

    /// These ignore a character who is already here, or never was.
    void OnCharacterEntered(Ref<PlayerCharacterController> character);
    void OnCharacterLeft(Ref<PlayerCharacterController> character);
    void ComputeGoalPose(Vector3& position, Quaternion& rotation, float dt) override;

private:
    void Start() override;

    std::vector<Ref<PlayerCharacterController>> characters;
    Vector3 savedGravity;  ///< That of the last to arrive, which everyone gets on leaving.
    Quaternion currentRotation;
};

}  // namespace cw
