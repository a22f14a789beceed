#pragma once

#include "platform/scene/singleton.h"

#include <span>

namespace cw {

class CapsuleCharacterMotor;
class KinematicPlatformBody;

struct MotorSimulationSettings {
    bool AutoSimulate = true;  ///< Off, nothing moves until code calls Step.
    bool Interpolate = true;
    /// Sizes to pass to SetMotorCapacity and SetPlatformCapacity; nothing applies them unasked.
    int MotorListCapacity = 100;
    int PlatformListCapacity = 100;
};

/// Steps all characters and moving platforms together at the fixed rate, so that riders and platforms agree, and shows
/// them between their last two poses in every frame. It is made on demand and kept across scene loads.
class MotorSimulationScheduler : public Behaviour, public Singleton<MotorSimulationScheduler> {
public:
    using MotorList = std::span<const Ref<CapsuleCharacterMotor>>;
    using PlatformList = std::span<const Ref<KinematicPlatformBody>>;

    static void Describe(Schema<MotorSimulationScheduler>& schema);

    /// A new scheduler starts with the default settings, and takes over whatever is registered.
    static void EnsureExists();
    static MotorSimulationSettings& Settings();

    /// In order of registration, which is the order of simulation.
    static MotorList Motors();
    static PlatformList Platforms();
    /// What registers during a step waits for the next one; what unregisters takes no further part in it.
    static void RegisterMotor(Ref<CapsuleCharacterMotor> motor);
    static void UnregisterMotor(Ref<CapsuleCharacterMotor> motor);
    static void RegisterPlatform(Ref<KinematicPlatformBody> platform);
    static void UnregisterPlatform(Ref<KinematicPlatformBody> platform);
    static void SetMotorCapacity(int capacity);
    static void SetPlatformCapacity(int capacity);

    /// One step of these motors and platforms, from the poses of their transforms.
    static void Step(float dt, MotorList motors, PlatformList platforms);
    /// One step of everything registered, with the bookkeeping for interpolation if that is on.
    static void StepAll(float dt);

private:
    void Awake() override { TakeInstance(); }
    void OnDisable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

    static void BeginInterpolatedStep();
    static void EndInterpolatedStep(float dt);
    static void InterpolateTransforms();
};

}  // namespace cw
