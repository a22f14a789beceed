#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Rigidbody;

/// Fires a short-lived body along its forward axis at each press of Return.
class RigidbodyLauncher : public Behaviour {
public:
    Ref<Rigidbody> projectilePrefab;
    float launchSpeed = 0;  ///< Metres per second.
    Event<> onLaunched;

    static void Describe(Schema<RigidbodyLauncher>& schema);

private:
    void Update() override;
};

}  // namespace cw
