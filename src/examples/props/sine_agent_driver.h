#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class PlayerCharacterController;

/// Walks a crowd back and forth along the world's z axis, all in step.
class SineAgentDriver : public Behaviour {
public:
    float frequency = 1;  ///< Radians per second.
    std::vector<Ref<PlayerCharacterController>> agents;

    static void Describe(Schema<SineAgentDriver>& schema);

private:
    void Update() override;
};

}  // namespace cw
