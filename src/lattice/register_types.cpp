/*
 * Registers the lattice module's types under their class names, in an order that lets a derived
 * type refer to its base.
 */
#include "lattice/register_types.h"

#include "lattice/cpu/lattice_transform_deformer.h"
#include "lattice/deformers/animator_rebinder.h"
#include "lattice/deformers/mesh_filter_lattice_deformer.h"
#include "lattice/deformers/skinned_lattice_deformer.h"
#include "lattice/showcase/lattice_cage.h"
#include "lattice/showcase/lattice_motion.h"
#include "lattice/showcase/lattice_workbench.h"
#include "lattice/volume/lattice_volume.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterLatticeTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<LatticeControlPoint>("LatticeControlPoint");
    RegisterType<LatticeVolume>("LatticeVolume");
    // Abstract, so no object can carry it as such, but the two deformers below name it as their
    // base and need it registered first.
    RegisterType<LatticeDeformerBase>("LatticeDeformerBase");
    RegisterType<MeshFilterLatticeDeformer, LatticeDeformerBase>("MeshFilterLatticeDeformer");
    RegisterType<SkinnedLatticeDeformer, LatticeDeformerBase>("SkinnedLatticeDeformer");
    RegisterType<LatticeTransformDeformer>("LatticeTransformDeformer");
    RegisterType<AnimatorRebinder>("AnimatorRebinder");

    // These name no base, so their order among the others is free.
    RegisterType<LatticeCage>("LatticeCage");
    RegisterType<LatticeMotion>("LatticeMotion");
    RegisterType<LatticeWorkbench>("LatticeWorkbench");
}

}  // namespace cw
