#pragma once

#include "platform/scene/loop_system.h"
#include "platform/scene/transform.h"

namespace cw {

class Damageable;

/// Keeps watch, for sleeping Damageables, over health bars that are hidden because the camera is far off, and wakes
/// each one as soon as the camera comes near enough to show its bar. The bars sit together in one small list, which is
/// looked over before each Update in which the camera has moved: a far machine at full health costs next to nothing.
class HealthBarWatch {
public:
    /// Watches from `eye` until the squared distance to `position` falls below `showDistanceSq`. False, and nothing is
    /// watched, when the others are watched from another eye.
    static bool Watch(Damageable& damageable, Ref<Transform> eye, Vector3 position, float showDistanceSq);
    /// Does nothing for one that is not watched.
    static void Forget(Damageable& damageable);

private:
    struct Entry {
        Ref<Damageable> damageable;
        Vector3 position;
        float showDistanceSq;
    };
    struct State {
        Ref<Transform> eye;
        /// Where the eye was at the last look; the bars of later entries were judged from there or after.
        std::optional<Vector3> lookedFrom;
        std::vector<Entry> entries;
        LoopSystem look;
    };

    static State& Get();
    static void Look();
    static void Remove(std::size_t slot);
};

}  // namespace cw
