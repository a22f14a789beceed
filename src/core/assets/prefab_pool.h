#pragma once

#include "platform/scene/game_object.h"

namespace cw {

/// Reuses the copies of a prefab, for objects that come and go in numbers.
class PrefabPool {
public:
    /// Far below the world, where released copies wait.
    static constexpr Vector3 ParkingPosition{0, -5000, 0};

    /// The copy released longest ago, active again and still parked; or else a new one.
    static Ref<GameObject> Get(Ref<GameObject> prefab);
    /// Parks and deactivates a copy. Throws for an object that the pool did not hand out; release each only once.
    static void Release(Ref<GameObject> instance);
};

}  // namespace cw
