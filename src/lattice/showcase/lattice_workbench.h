#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class LatticeDeformerBase;
class LatticeVolume;
class Mesh;
class MeshRenderer;

/// Lets the player resize a deformed object, fit its lattice around it again, and take a cast of it.
class LatticeWorkbench final : public Behaviour {
public:
    Ref<LatticeDeformerBase> subject;
    Ref<LatticeVolume> lattice;
    Ref<MeshRenderer> cast;      ///< Shows the latest baked mesh.
    std::vector<Vector3> sizes;  ///< That the subject goes through; it starts with the first.

    LatticeWorkbench();
    ~LatticeWorkbench() override;
    static void Describe(Schema<LatticeWorkbench>& schema);

    void NextSize();
    void Fit();
    void Bake();

private:
    size_t sizeIndex = 0;
    std::unique_ptr<Mesh> baked;
};

}  // namespace cw
