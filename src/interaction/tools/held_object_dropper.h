#pragma once

#include "core/input/actions.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Sets the carried critter down on walkable ground in front of the player.
class HeldObjectDropper : public Behaviour {
public:
    Ref<GameObject> dropPrefab;
    float dropDistance = 2;  ///< Metres ahead, where the player has no drop point.
    std::string dropActionName = Actions::Collect;

    static void Describe(Schema<HeldObjectDropper>& schema);

    /// The player keeps carrying when there is no ground near.
    void Drop();

private:
    void Update() override;
};

}  // namespace cw
