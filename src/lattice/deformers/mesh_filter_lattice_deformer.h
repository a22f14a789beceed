#pragma once

#include "lattice/deformers/lattice_deformer_base.h"

namespace cw {

class MeshRenderer;

/// Deforms the mesh of the MeshRenderer on its object.
class MeshFilterLatticeDeformer final : public LatticeDeformerBase {
private:
    Ref<MeshRenderer> meshRenderer;

    /// Null when the object has none.
    Ref<MeshRenderer> FindRenderer();
    Ref<Mesh> GetSourceMesh() override;
    void AssignMesh(Ref<Mesh> mesh) override;
    void ScheduleDeformation(bool force) override;
};

}  // namespace cw
