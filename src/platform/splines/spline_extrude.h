#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Mesh;

/// Makes an open tube round the spline of the SplineContainer on its object. Its first texture coordinate runs from 0
/// to 1 round the tube, and its second along it in metres.
class SplineExtrude final : public Behaviour {
public:
    float radius = 0.25f;  ///< Metres.
    int sides = 8;
    float segmentsPerMetre = 4;

    SplineExtrude();
    ~SplineExtrude() override;
    static void Describe(Schema<SplineExtrude>& schema);

    /// Fits its own mesh to the spline as it is now, and gives that to its object's MeshRenderer and MeshCollider.
    /// Nothing else calls it. A spline without length gives an empty mesh.
    void Rebuild();

private:
    std::unique_ptr<Mesh> mesh;
};

}  // namespace cw
