#pragma once

#include "platform/scene/event.h"
#include "platform/scene/log.h"
#include "platform/scene/routine.h"
#include "platform/scene/time.h"
#include "platform/scene/transform.h"

namespace cw {

/// A component that can be switched on and off, gets messages from the frame loop, and runs routines and delayed calls.
///
/// Override the messages you need, at any access level; those left alone cost nothing. Each message goes round in
/// execution order (Schema::ExecutionOrder), and within one order in the order of creation.
class Behaviour : public Component {
public:
    static void Describe(Schema<Behaviour>& schema);

    /// Once, when its object first becomes active, even if the component is disabled. Its fields are set by then.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, while enabled, before its first FixedUpdate or Update.
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// Only if Awake ran.
    virtual void OnDestroy() {}
    /// These three reach every component on an active object, enabled or not, while the scene is still whole.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnSceneUnloading() {}

    bool Enabled() const { return enabled; }
    /// Runs OnEnable or OnDisable before it returns.
    void SetEnabled(bool value);
    /// True from OnEnable to OnDisable.
    bool IsActiveAndEnabled() const { return running; }

    /// For one with nothing to do until something else changes: it gets no FixedUpdate, Update or LateUpdate, and
    /// costs nothing per frame, until Wake. It stays enabled; routines and delayed calls go on. Enabling wakes it.
    void Sleep() { asleep = true; }
    /// Also in the middle of a round of a message, which then still reaches it if it has not yet passed its place.
    void Wake();
    bool IsAsleep() const { return asleep; }

    /// Runs the routine to its first wait. It dies when the object is deactivated or the component destroyed, but not
    /// when the component is disabled. On an inactive object it logs an error and does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls a method of this component after `delay` scaled seconds, even if it is inactive by then.
    template <class T>
    void Invoke(void (T::*method)(), float delay)
    {
        InvokeRepeating(method, delay, 0);
    }
    /// Then again every `interval` seconds, at most once a frame.
    template <class T>
    void InvokeRepeating(void (T::*method)(), float delay, float interval)
    {
        Schedule(static_cast<Method>(method), delay, interval);
    }
    template <class T>
    void CancelInvoke(void (T::*method)())
    {
        Cancel(static_cast<Method>(method));
    }
    void CancelInvoke() { Cancel(nullptr); }
    template <class T>
    bool IsInvoking(void (T::*method)()) const
    {
        return IsScheduled(static_cast<Method>(method));
    }

private:
    friend class DelayedCalls;
    friend class GameObject;
    friend class MessageList;
    friend class RoutineScheduler;
    friend class World;

    using Method = void (Behaviour::*)();

    void Schedule(Method method, float delay, float interval);
    void Cancel(Method method);
    bool IsScheduled(Method method) const;
    /// Sends whichever of Awake, OnEnable and OnDisable its state now calls for.
    void Reconcile();

    std::vector<RoutineHandle> routines;
    bool enabled = true;
    bool awoken = false;
    bool running = false;
    bool started = false;
    bool asleep = false;
    std::uint8_t listedFor = 0;  ///< One bit for each message list that holds it.
};

}  // namespace cw
