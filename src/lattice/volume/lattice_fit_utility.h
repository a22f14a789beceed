#pragma once

#include "platform/math/geometry.h"

namespace cw {

class LatticeVolume;
class Renderer;
class Transform;

namespace LatticeFitUtility {

/// Moves and scales the lattice so that its cube just encloses the target's renderers. With none, it changes nothing.
void FitToRenderers(LatticeVolume& lattice, const Transform& target, bool includeChildren, bool copyRotation);
Bounds GetRendererBoundsInLattice(const Matrix4x4& worldToLattice, const Renderer& renderer);

}  // namespace LatticeFitUtility
}  // namespace cw
