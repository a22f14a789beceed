/*
 * Fills a scene with a grid of agents and steps the motors itself, while culling, the physics mode
 * and interpolation can be switched as it runs. Start keeps a copy of the global settings before
 * changing them, and OnDestroy puts them back. Spawn replaces the old agents and lists the new
 * ones with the driver. The indicators are read from the actual settings, not from flags kept
 * here, so RefreshIndicators must follow a change.
 */
#include "examples/props/crowd_stress_test.h"

#include "examples/props/sine_agent_driver.h"
#include "platform/rendering/camera.h"
#include "platform/scene/schema.h"
#include "platform/ui/input_field.h"
#include "player/controller/player_character_controller.h"

#include <charconv>

namespace cw {

void CrowdStressTest::Describe(Schema<CrowdStressTest>& schema)
{
    schema.Field("sceneCamera", &CrowdStressTest::sceneCamera);
    schema.Field("limitedCullingMask", &CrowdStressTest::limitedCullingMask);
    schema.Field("countField", &CrowdStressTest::countField);
    schema.Field("cullingIndicator", &CrowdStressTest::cullingIndicator);
    schema.Field("simulationIndicator", &CrowdStressTest::simulationIndicator);
    schema.Field("interpolationIndicator", &CrowdStressTest::interpolationIndicator);
    schema.Field("agentPrefab", &CrowdStressTest::agentPrefab);
    schema.Field("agentDriver", &CrowdStressTest::agentDriver);
    schema.Field("agentCount", &CrowdStressTest::agentCount);
    schema.Field("spacing", &CrowdStressTest::spacing);
    schema.Action("Spawn", &CrowdStressTest::Spawn);
    schema.Action("OnCountEdited", &CrowdStressTest::OnCountEdited);
    schema.Action("ToggleCulling", &CrowdStressTest::ToggleCulling);
    schema.Action("TogglePhysicsSimulation", &CrowdStressTest::TogglePhysicsSimulation);
    schema.Action("ToggleInterpolation", &CrowdStressTest::ToggleInterpolation);
    schema.Action("RefreshIndicators", &CrowdStressTest::RefreshIndicators);
}

void CrowdStressTest::Start()
{
    MotorSimulationScheduler::EnsureExists();
    MotorSimulationSettings& settings = MotorSimulationScheduler::Settings();
    // Must come before the two assignments below, or OnDestroy would restore the changed values.
    borrowed = {settings, Physics::GetSimulationMode()};
    settings.AutoSimulate = false;
    settings.Interpolate = false;

    // Set without notifying, so that the field's listeners don't take it for an edit.
    countField->SetTextWithoutNotify(std::to_string(agentCount));
    RefreshIndicators();
}

void CrowdStressTest::OnDestroy()
{
    // Nothing was borrowed if Start never ran, and the global settings are then left alone.
    if (!borrowed)
        return;
    MotorSimulationScheduler::Settings() = borrowed->settings;
    Physics::SetSimulationMode(borrowed->physicsMode);
}

void CrowdStressTest::Update()
{
    // AutoSimulate is off, so this call is what moves the motors, by the time of the frame.
    MotorSimulationScheduler::StepAll(Time::DeltaTime());
}

void CrowdStressTest::RemoveAgents()
{
    // The exchange empties the driver's list before the loop, so it keeps no agent that is about
    // to go.
    for (const Ref<PlayerCharacterController>& agent : std::exchange(agentDriver->agents, {})) {
        if (!agent)
            continue;
        // They last to the end of the frame, and would jostle their replacements until then.
        agent->gameObject->SetActive(false);
        Destroy(agent->gameObject);
    }
}

void CrowdStressTest::Spawn()
{
    RemoveAgents();
    RefreshIndicators();
    if (agentCount <= 0)
        return;

    // The smallest square that holds them all: 10 agents give a side of 4, filled as rows of 4, 4
    // and 2.
    const int side = Mathf::CeilToInt(std::sqrt(static_cast<float>(agentCount)));
    const auto coordinate = [&](int line) {
        return (static_cast<float>(line) - static_cast<float>(side) / 2) * spacing;
    };
    for (int i = 0; i < agentCount; ++i) {
        const Vector3 position{coordinate(i / side), 0, coordinate(i % side)};
        const Ref<GameObject> agent =
            Instantiate(agentPrefab->gameObject, position, agentPrefab->transform->Rotation());
        agentDriver->agents.push_back(agent->GetComponent<PlayerCharacterController>());
    }
}

void CrowdStressTest::OnCountEdited(const std::string& text)
{
    const char* const end = text.data() + text.size();
    int count = 0;
    // The whole text must be a number that fits an int, so an empty field, "12a" or an overflow
    // keeps the old count. "-5" is accepted, and Spawn then only clears the agents.
    if (const auto [stop, error] = std::from_chars(text.data(), end, count); error == std::errc() && stop == end)
        agentCount = count;
    RefreshIndicators();
}

void CrowdStressTest::ToggleCulling()
{
    // Any mask other than Everything counts as limited, so the first toggle from such a mask draws
    // all.
    const bool drawsAll = sceneCamera->cullingMask == LayerMask::Everything;
    sceneCamera->cullingMask = drawsAll ? limitedCullingMask : LayerMask::Everything;
    RefreshIndicators();
}

void CrowdStressTest::TogglePhysicsSimulation()
{
    const bool fixed = Physics::GetSimulationMode() == SimulationMode::FixedUpdate;
    Physics::SetSimulationMode(fixed ? SimulationMode::Update : SimulationMode::FixedUpdate);
    RefreshIndicators();
}

void CrowdStressTest::ToggleInterpolation()
{
    bool& interpolate = MotorSimulationScheduler::Settings().Interpolate;
    interpolate = !interpolate;
    RefreshIndicators();
}

void CrowdStressTest::RefreshIndicators()
{
    const auto show = [](Ref<Behaviour> indicator, bool on) {
        if (indicator)
            indicator->SetEnabled(on);
    };
    show(cullingIndicator, sceneCamera->cullingMask == LayerMask::Everything);
    show(simulationIndicator, Physics::GetSimulationMode() != SimulationMode::FixedUpdate);
    show(interpolationIndicator, MotorSimulationScheduler::Settings().Interpolate);
}

}  // namespace cw
