/*
 * Tests the hidden bars of dozing Damageables against a single shared eye. Watch appends an entry
 * and records its index in watchSlot, Look drops and wakes those now in range, and Forget drops
 * one on request. Index and entry must agree whenever the list changes.
 */
#include "world/creatures/health_bar_watch.h"

#include "platform/scene/run_static.h"
#include "world/creatures/damageable.h"

namespace cw {

HealthBarWatch::State& HealthBarWatch::Get()
{
    static RunStatic<State> state;
    return *state;
}

bool HealthBarWatch::Watch(Damageable& damageable, Ref<Transform> eye, Vector3 position, float showDistanceSq)
{
    State& state = Get();
    if (state.entries.empty())
        state.eye = eye;
    else if (state.eye != eye)
        return false;
    if (!state.look)
        state.look = LoopSystem(Phase::BeforeUpdate, Look);
    damageable.watchSlot = static_cast<int>(state.entries.size());
    state.entries.push_back({damageable, position, showDistanceSq});
    return true;
}

void HealthBarWatch::Forget(Damageable& damageable)
{
    if (damageable.watchSlot >= 0)
        Remove(static_cast<std::size_t>(std::exchange(damageable.watchSlot, -1)));
}

// Fills the gap with the last entry, so nothing else shifts. Taking slot 1 out of 4 moves entry 3
// there, and its watchSlot becomes 1.
void HealthBarWatch::Remove(std::size_t slot)
{
    std::vector<Entry>& entries = Get().entries;
    if (slot + 1 < entries.size()) {
        entries[slot] = entries.back();
        if (const auto moved = entries[slot].damageable.Get())
            moved->watchSlot = static_cast<int>(slot);
    }
    entries.pop_back();
}

void HealthBarWatch::Look()
{
    State& state = Get();
    if (!state.eye)
        return;
    // Exactly, since a bar shows strictly inside its distance.
    const Vector3 eye = state.eye->Position();
    if (state.lookedFrom && state.lookedFrom->x == eye.x && state.lookedFrom->y == eye.y &&
        state.lookedFrom->z == eye.z)
        return;
    state.lookedFrom = eye;
    for (std::size_t slot = 0; slot < state.entries.size();) {
        const Entry& entry = state.entries[slot];
        if ((eye - entry.position).SqrMagnitude() >= entry.showDistanceSq) {
            ++slot;
            continue;
        }
        // Copied first, because Remove overwrites the entry. The slot is not advanced, as it may
        // now hold the former last entry, still untested.
        const Ref<Damageable> damageable = entry.damageable;
        Remove(slot);
        if (damageable) {
            // Otherwise Forget, reached from its next Update, would remove whichever entry holds
            // that slot by then.
            damageable->watchSlot = -1;
            damageable->Wake();
        }
    }
}

}  // namespace cw
