/*
 * Feeds one shared input to all living agents each frame, computed once from a sine of the clock.
 */
#include "examples/props/sine_agent_driver.h"

#include "platform/scene/schema.h"
#include "player/controller/player_character_controller.h"

namespace cw {

void SineAgentDriver::Describe(Schema<SineAgentDriver>& schema)
{
    schema.Field("frequency", &SineAgentDriver::frequency);
    schema.Field("agents", &SineAgentDriver::agents);
}

void SineAgentDriver::Update()
{
    const auto wave = static_cast<float>(std::sin(Time::PreciseNow() * frequency));
    // At wave 0 the agents look along Back, at 0.5 they are turned 90 degrees, and at 1 they look
    // along Forward.
    const Quaternion turn = Quaternion::AngleAxis(Mathf::Lerp(0, 180, wave), Vector3::Up);
    const AgentMoveInput input{Vector3::Forward * wave, turn * Vector3::Back};
    for (const Ref<PlayerCharacterController>& agent : agents)
        if (agent)
            agent->ApplyAgentInput(input);
}

}  // namespace cw
