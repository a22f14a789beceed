#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class UpgradeDefinition;

/// A wait that an upgrade shortens, with a result to collect at its end. Wiring drives it; it is not saved.
class UpgradeScaledTimer : public Behaviour {
public:
    /// Marks the object under which collected results appear. Without one they appear at the timer.
    static constexpr const char* SpawnPointTag = "TimerOutput";

    Ref<GameObject> progressObject;  ///< Shown while it runs.
    Ref<GameObject> readyObject;     ///< Shown from its end until Collect.
    float baseDuration = 10;         ///< Seconds.
    Ref<UpgradeDefinition> timerUpgrade;
    float elapsed = 0;
    float duration = 0;
    Ref<GameObject> spawnPrefab;
    Ref<Transform> spawnPoint;
    Event<> onFinished;
    bool running = false;

    static void Describe(Schema<UpgradeScaledTimer>& schema);

    void StartTimer() { running = true; }
    void Complete();
    void Collect();
    void RecomputeDuration();
    void OnUpgraded(const std::string& id);

private:
    void Start() override;
    void Update() override;
};

}  // namespace cw
