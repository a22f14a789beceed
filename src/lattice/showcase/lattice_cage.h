#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class LatticeVolume;

/// Shows a lattice as a bead on each point and a rod between neighbours. They are made as children of this object,
/// which must not be scaled.
class LatticeCage final : public Behaviour {
public:
    Ref<LatticeVolume> lattice;
    Ref<GameObject> beadPrefab;
    Ref<GameObject> rodPrefab;  ///< Stretched along z.

    static void Describe(Schema<LatticeCage>& schema);

private:
    std::vector<Ref<Transform>> beads, rods;

    void LateUpdate() override;
    Transform& Piece(std::vector<Ref<Transform>>& pieces, size_t index, Ref<GameObject> prefab);
};

}  // namespace cw
