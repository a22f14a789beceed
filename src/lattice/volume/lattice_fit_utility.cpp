/*
 * Fits a lattice's unit cube around renderers by measuring their bounds in the lattice's own
 * frame, then moving and scaling that frame to match.
 */
#include "lattice/volume/lattice_fit_utility.h"

#include "lattice/volume/lattice_volume.h"
#include "platform/rendering/renderer.h"

namespace cw::LatticeFitUtility {

void FitToRenderers(LatticeVolume& lattice, const Transform& target, bool includeChildren, bool copyRotation)
{
    const auto renderers =
        includeChildren ? target.GetComponentsInChildren<Renderer>() : target.GetComponents<Renderer>();
    if (renderers.empty())
        return;

    Transform& frame = *lattice.transform;
    if (copyRotation)
        frame.SetRotation(target.Rotation());
    // With a scale of 1, sizes measured in this frame can be used directly as the new local scale.
    frame.SetLocalScale(Vector3::One);

    const Matrix4x4 worldToLattice = frame.WorldToLocal();
    // Seeded with the first renderer, since an empty box would draw the origin into the result.
    Bounds bounds = GetRendererBoundsInLattice(worldToLattice, *renderers.front());
    for (const Ref<Renderer>& renderer : std::span(renderers).subspan(1))
        bounds.Encapsulate(GetRendererBoundsInLattice(worldToLattice, *renderer));
    // The centre was measured at unit scale, so it must be converted before the scale below
    // changes: a centre at (0, 1, 0) with a height of 4 moves the frame up by 1, not 4.
    frame.SetPosition(frame.TransformPoint(bounds.center));
    frame.SetLocalScale(bounds.Size());
}

Bounds GetRendererBoundsInLattice(const Matrix4x4& worldToLattice, const Renderer& renderer)
{
    return renderer.LocalBounds().Transformed(worldToLattice * renderer.BoundsToWorld());
}

}  // namespace cw::LatticeFitUtility
