/*
 * Brings a component's messages into line with its state. Reconcile compares the flags awoken,
 * running and enabled with whether the object is active, and sends what is due; SetEnabled calls
 * it once Awake has begun. Starting routines and timing delayed calls is left to the World.
 */
#include "platform/scene/behaviour.h"

#include "platform/scene/runtime/world.h"
#include "platform/scene/schema.h"

namespace cw {

void Behaviour::Describe(Schema<Behaviour>& schema)
{
    schema.Field("enabled", &Behaviour::enabled);
    schema.Action("SetEnabled", &Behaviour::SetEnabled);
}

void Behaviour::SetEnabled(bool value)
{
    // Before Awake only the flag changes; Reconcile reads it later.
    if (std::exchange(enabled, value) != value && awoken)
        Reconcile();
}

void Behaviour::Reconcile()
{
    // Asked anew after each message, since any of them may switch or destroy the object.
    const auto isActive = [this] { return owner.ActiveInHierarchy() && !beingDestroyed; };
    if (isActive() && !awoken) {
        awoken = true;
        Guarded(this, "Awake", [this] { Awake(); });
    }
    // Worked out after Awake, which may have switched the component. A SetEnabled(true) in there
    // can already have sent OnEnable through a nested Reconcile; running, set before the message,
    // keeps it from going out twice.
    const bool shouldRun = isActive() && enabled;
    if (shouldRun && !running) {
        running = true;
        asleep = false;
        World::Get().Enlist(*this);
        Guarded(this, "OnEnable", [this] { OnEnable(); });
    } else if (!shouldRun && running) {
        running = false;
        Guarded(this, "OnDisable", [this] { OnDisable(); });
    }
    if (!isActive())
        StopAllRoutines();
}

void Behaviour::Wake()
{
    if (std::exchange(asleep, false) && running)
        World::Get().Readmit(*this);
}

RoutineHandle Behaviour::StartRoutine(Routine routine)
{
    if (beingDestroyed)
        return {};
    if (!owner.ActiveInHierarchy()) {
        Log::Error("{}: a routine cannot start on an inactive object", DebugName());
        return {};
    }
    return World::Get().routines.Start(*this, std::move(routine));
}

void Behaviour::StopAllRoutines()
{
    // The list is emptied first, so nothing that Stop sets off can change the vector being walked.
    for (RoutineHandle& routine : std::exchange(routines, {}))
        routine.Stop();
}

void Behaviour::Schedule(Method method, float delay, float interval)
{
    World::Get().delayedCalls.Schedule(*this, method, delay, interval);
}

void Behaviour::Cancel(Method method)
{
    World::Get().delayedCalls.Cancel(*this, method);
}

bool Behaviour::IsScheduled(Method method) const
{
    return World::Get().delayedCalls.IsScheduled(*this, method);
}

}  // namespace cw
