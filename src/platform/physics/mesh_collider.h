#pragma once

#include "platform/physics/collider.h"

namespace cw {

class Mesh;

/// Collides as a mesh: as its solid convex hull, or as its bare triangles, which rays meet from the front only. On a
/// dynamic rigid body it always bumps as its hull.
class MeshCollider final : public Collider {
public:
    static void Describe(Schema<MeshCollider>& schema);

    /// Without a mesh it takes the mesh that its object shows; without that too, nothing meets it.
    /// Set it again after changing the mesh's vertices.
    void SetSharedMesh(Ref<Mesh> value) { Reshape(mesh, value); }
    void SetConvex(bool value) { Reshape(convex, value); }

private:
    ScaledShape MakeShape(Vector3 scale) const override;

    Ref<Mesh> mesh;
    bool convex = false;
};

}  // namespace cw
