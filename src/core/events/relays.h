#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

// Joints for scene wiring: each offers an operation to call, and passes the call on.

/// Gives a list of calls one name, so that several events can share it.
class EventRelay : public Behaviour {
public:
    Event<> onFire;

    static void Describe(Schema<EventRelay>& schema);

    void Fire() { onFire.Invoke(); }

protected:
    EventRelay() = default;
};

/// Three classes, so that wiring can tell three relays on one object apart.
class EventRelayA : public EventRelay {};
class EventRelayB : public EventRelay {};
class EventRelayC : public EventRelay {};

/// A pair of relays.
class UnityEventRelay : public Behaviour {
public:
    Event<> eventA;
    Event<> eventB;

    static void Describe(Schema<UnityEventRelay>& schema);

    void FireA() { eventA.Invoke(); }
    void FireB() { eventB.Invoke(); }
};

/// Counts one activity towards the achievements.
class CounterButtonRelay : public Behaviour {
public:
    static void Describe(Schema<CounterButtonRelay>& schema);

    void Count();
};

class ActiveToggleButton : public Behaviour {
public:
    Ref<GameObject> target;

    static void Describe(Schema<ActiveToggleButton>& schema);

    void Toggle() { SetActive(target, target && !target->ActiveInHierarchy()); }
};

/// Lets a prefab switch the one scene object that the SceneServiceLocator holds.
class ObjectShowHide : public Behaviour {
public:
    static void Describe(Schema<ObjectShowHide>& schema);

    void Show();
    void Hide();
};

}  // namespace cw
