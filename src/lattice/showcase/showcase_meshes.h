#pragma once

namespace cw {

class AssetLibrary;

/// Offers the finely divided meshes that the lattice gallery bends:
/// - lattice_pillar: a unit box, whose red and v rise from 0 at its foot to 1 at its top, and u from left to right.
/// - lattice_twins: two slim pillars side by side, a sub-mesh each.
/// - lattice_worm: a striped body 2 m tall that stands on its origin, skinned to bones at heights of 0, 0.7 and 1.4 m.
void AddLatticeShowcaseMeshes(AssetLibrary& library);

}  // namespace cw
