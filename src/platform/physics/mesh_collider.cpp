/*
 * Turns a mesh into a collision shape, either its hull or its bare triangles, with the scale
 * already applied to the points. An empty shape is returned when there is nothing usable to
 * collide with.
 */
#include "platform/physics/mesh_collider.h"

#include "platform/physics/geometry/polyhedron.h"
#include "platform/physics/geometry/triangle_tree.h"
#include "platform/physics/world/conversions.h"
#include "platform/physics/world/scaled_shape.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

ScaledShape MakeHull(const std::vector<btVector3>& points)
{
    const auto polyhedron = std::make_shared<geometry::Polyhedron>(points);
    // The hull holds only a plain pointer, so the shared pointer travels with it to keep the
    // polyhedron alive.
    return {geometry::Hull{btTransform::getIdentity(), polyhedron.get()}, polyhedron};
}

ScaledShape MakeSurface(std::vector<btVector3> points, std::vector<int> indices, bool mirrored)
{
    if (indices.empty())
        return {};
    // Mirroring turns triangles inside out, and rays would then meet their backs. Reversing the
    // whole list restores each winding: 0 1 2 3 4 5 becomes 5 4 3 and 2 1 0.
    if (mirrored)
        std::ranges::reverse(indices);
    const auto triangles = std::make_shared<geometry::TriangleTree>(std::move(points), std::move(indices));
    return {geometry::Surface{btTransform::getIdentity(), triangles.get()}, triangles};
}

}  // namespace

void MeshCollider::Describe(Schema<MeshCollider>& schema)
{
    schema.Field("mesh", &MeshCollider::mesh);
    schema.Field("convex", &MeshCollider::convex);
    schema.Shorthand("meshCollider");
}

ScaledShape MeshCollider::MakeShape(Vector3 scale) const
{
    Ref<Mesh> source = mesh;
    if (const Ref<MeshRenderer> renderer = source ? nullptr : GetComponent<MeshRenderer>())
        source = renderer->mesh;
    if (!source || source->VertexCount() == 0 || !std::ranges::all_of(source->Vertices(), &Vector3::IsFinite))
        return {};

    std::vector<btVector3> points;
    points.reserve(source->Vertices().size());
    for (const Vector3& vertex : source->Vertices())
        points.push_back(Widen(vertex) * Widen(scale));
    if (convex)
        return MakeHull(points);
    // An odd number of negative factors mirrors: (-1, 1, 1) does, while (-1, -1, 1) is only a half
    // turn.
    return MakeSurface(std::move(points), source->AllTriangles(), scale.x * scale.y * scale.z < 0);
}

}  // namespace cw
