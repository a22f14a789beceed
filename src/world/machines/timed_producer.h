#pragma once

#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Has a critter ready after a minute, or at once when a wild one walks into its trigger.
class TimedProducer : public Behaviour, public ITriggerHandler {
public:
    static constexpr float ProductionTime = 60;  ///< Seconds.

    Ref<GameObject> readyVisual;
    Ref<GameObject> waitingVisual;
    Ref<GameObject> readyVisualExtra;

    static void Describe(Schema<TimedProducer>& schema);

    bool IsReady() const { return isReady; }
    void MakeReady() { SetReady(true); }
    void ResetProducer() { SetReady(false); }

private:
    void Start() override { ShowState(); }
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    void SetReady(bool ready);
    void ShowState();

    bool isReady = false;  ///< Saved.
    float timer = 0;       ///< Saved.
};

}  // namespace cw
