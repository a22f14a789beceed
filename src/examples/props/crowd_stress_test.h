#pragma once

#include "platform/physics/physics.h"
#include "player/motor/motor_simulation_scheduler.h"

namespace cw {

class Camera;
class InputField;
class PlayerCharacterController;
class SineAgentDriver;

/// Fills the scene with walking characters and steps them itself, once a frame, so that the frame rate shows their
/// cost. The scheduler and physics get their settings back when it is destroyed.
class CrowdStressTest : public Behaviour {
public:
    Ref<Camera> sceneCamera;
    LayerMask limitedCullingMask;  ///< What the camera still draws while culling is on.
    Ref<InputField> countField;
    /// Optional. Enabled while every layer is drawn, while physics runs per frame, and while poses are interpolated.
    Ref<Behaviour> cullingIndicator;
    Ref<Behaviour> simulationIndicator;
    Ref<Behaviour> interpolationIndicator;
    Ref<PlayerCharacterController> agentPrefab;  ///< On the root of its prefab.
    Ref<SineAgentDriver> agentDriver;
    int agentCount = 100;
    float spacing = 2;  ///< Metres.

    static void Describe(Schema<CrowdStressTest>& schema);

    /// Replaces the crowd with `agentCount` new agents in a square about the origin.
    void Spawn();
    /// Text that is no whole number changes nothing.
    void OnCountEdited(const std::string& text);
    void ToggleCulling();
    void TogglePhysicsSimulation();
    void ToggleInterpolation();
    void RefreshIndicators();

private:
    struct Borrowed {
        MotorSimulationSettings settings;
        SimulationMode physicsMode;
    };

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void RemoveAgents();

    std::optional<Borrowed> borrowed;
};

}  // namespace cw
