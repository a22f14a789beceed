#pragma once

#include "platform/scene/behaviour.h"
#include "player/motor/motor_callbacks.h"

namespace cw {

class CapsuleCharacterMotor;

/// Base of the demonstration controllers: it makes itself its motor's client when it starts.
class DemoController : public Behaviour, public IMotorCallbacks {
public:
    Ref<CapsuleCharacterMotor> capsuleMotor;

    static void Describe(Schema<DemoController>& schema);

protected:
    DemoController() = default;

    void Start() override;
    /// The change of velocity, across `gravity`, that goes that share of the way from `velocity` to `target`.
    static Vector3 SteerInAir(Vector3 velocity, Vector3 target, Vector3 gravity, float share);
};

/// The least that a motor's client can be, to start a new one from: it asks for nothing.
class DemoEmptyController final : public DemoController {};

}  // namespace cw
