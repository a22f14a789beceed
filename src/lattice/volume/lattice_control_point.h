#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// One grid point of a LatticeVolume. Its transform plays no part.
class LatticeControlPoint final : public Behaviour {
public:
    Vector3 offset;  ///< From its rest position, in the lattice's local space.

    static void Describe(Schema<LatticeControlPoint>& schema);
};

}  // namespace cw
