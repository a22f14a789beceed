/*
 * Hands the renderer base class one mesh, with its bounds and its object's transform, and
 * registers how content names it.
 */
#include "platform/rendering/mesh_renderer.h"

#include "platform/rendering/mesh.h"
#include "platform/scene/schema.h"

namespace cw {

void MeshRenderer::Describe(Schema<MeshRenderer>& schema)
{
    schema.Field("mesh", &MeshRenderer::mesh);
    schema.Shorthand("mesh", "mesh");
    schema.Shorthand("material", "material");
    schema.Shorthand("castShadows", "castShadows");
}

Bounds MeshRenderer::LocalBounds() const
{
    return mesh ? mesh->GetBounds() : Bounds{};
}

// The mesh is the same wherever the viewer stands.
Renderer::Geometry MeshRenderer::GeometryFor(Vector3)
{
    return {.mesh = mesh.Get(), .toWorld = transform->LocalToWorld()};
}

}  // namespace cw
