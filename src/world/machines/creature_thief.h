#pragma once

#include "platform/physics/trigger_handler.h"
#include "platform/scene/behaviour.h"

namespace cw {

class LoadableStation;
class NavMeshAgent;
class WanderingCreature;
class WorldRegistry;

/// The hunter. It walks to a random critter, takes any that its trigger touches, and brings the catch to its station.
/// A catch that it carries is saved, and comes home after a restart.
class CreatureThief : public Behaviour, public ITriggerHandler {
public:
    Ref<GameObject> carriedVisual;  ///< Showing it is what carrying means.
    int maxSpeed = 0;               ///< Metres per second; never reached.
    int minSpeed = 0;
    Ref<LoadableStation> home;

    static void Describe(Schema<CreatureThief>& schema);

    /// Clears the station's `ready` and starts a hunt. With no critter about it picks nothing.
    void PickTarget();

private:
    void Start() override;
    void Update() override;
    void OnTriggerEnter(Collider& other) override;
    bool IsCarrying() const { return carriedVisual && carriedVisual->ActiveInHierarchy(); }
    void SetCarrying(bool value);
    void ShowCatch() { SetActive(carriedVisual, carrying); }
    Routine CreatureThiefWaitRoutine();

    Ref<NavMeshAgent> agent;
    Ref<WanderingCreature> target;
    int targetIndex = 0;
    bool carrying = false;  ///< Saved: what the visual shows.
    Ref<WorldRegistry> registry;
};

}  // namespace cw
