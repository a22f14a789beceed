#pragma once

#include <memory>

namespace cw {

class LatticeDeformerBase;
class Mesh;
class SkinnedLatticeDeformer;

/// Reads the latest deformation back from the graphics card into a plain mesh. When there is nothing to read, it logs
/// an error and returns null.
namespace DeformedMeshBaker {

std::unique_ptr<Mesh> BakeMesh(const LatticeDeformerBase& deformer);
/// Posed, and in the space of the deformer's root matrix.
std::unique_ptr<Mesh> BakeSkinnedMesh(SkinnedLatticeDeformer& deformer);

}  // namespace DeformedMeshBaker
}  // namespace cw
