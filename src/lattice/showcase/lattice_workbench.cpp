/*
 * Drives a small demonstration around one deformed object: its size is stepped through a list, its
 * lattice is refitted, and its current shape is baked into a mesh shown by another renderer. The
 * three actions are independent and can come in any order. Resizing does not refit the lattice.
 */
#include "lattice/showcase/lattice_workbench.h"

#include "lattice/deformers/deformed_mesh_baker.h"
#include "lattice/deformers/lattice_deformer_base.h"
#include "lattice/volume/lattice_fit_utility.h"
#include "lattice/volume/lattice_volume.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

/// A point exactly on a lattice's top face already counts as being in the cell beyond it.
constexpr float FitMargin = 1.02f;

/// Scales a centred unit shape without lifting it off what it stands on.
void Resize(Transform& shape, Vector3 size)
{
    // Must come before the new scale is set, as it reads the old one. Going from a height of 1 to
    // 2 raises the centre by 0.5, which leaves the base where it was.
    shape.SetLocalPosition(shape.LocalPosition() + Vector3::Up * ((size.y - shape.LocalScale().y) / 2));
    shape.SetLocalScale(size);
}

}  // namespace

// Defined here, where Mesh is a complete type, because the header only declares it and the
// unique_ptr must be able to delete it.
LatticeWorkbench::LatticeWorkbench() = default;
LatticeWorkbench::~LatticeWorkbench() = default;

void LatticeWorkbench::Describe(Schema<LatticeWorkbench>& schema)
{
    schema.Field("subject", &LatticeWorkbench::subject);
    schema.Field("lattice", &LatticeWorkbench::lattice);
    schema.Field("cast", &LatticeWorkbench::cast);
    schema.Field("sizes", &LatticeWorkbench::sizes);
    schema.Action("NextSize", &LatticeWorkbench::NextSize);
    schema.Action("Fit", &LatticeWorkbench::Fit);
    schema.Action("Bake", &LatticeWorkbench::Bake);
}

void LatticeWorkbench::NextSize()
{
    if (!subject || sizes.empty())
        return;
    // Steps before it applies, so the first call shows sizes[1]; after the last entry it wraps to
    // 0.
    sizeIndex = (sizeIndex + 1) % sizes.size();
    Resize(*subject->transform, sizes[sizeIndex]);
}

void LatticeWorkbench::Fit()
{
    if (!subject || !lattice)
        return;
    LatticeFitUtility::FitToRenderers(*lattice, *subject->transform, false, true);
    // Fitting has just set the scale to the exact bounds, so repeated fits do not add up the
    // margin. A size of 2 becomes 2.04, 0.02 more on either side.
    lattice->transform->SetLocalScale(lattice->transform->LocalScale() * FitMargin);
}

void LatticeWorkbench::Bake()
{
    if (!subject || !cast)
        return;
    // This frees the mesh of the previous bake, so the renderer is pointed at the new one straight
    // after.
    baked = DeformedMeshBaker::BakeMesh(*subject);
    cast->mesh = baked.get();
    Resize(*cast->transform, subject->transform->LocalScale());
}

}  // namespace cw
