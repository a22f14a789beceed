#pragma once

#include "platform/physics/geometry/shapes.h"

#include <BulletCollision/CollisionShapes/btBvhTriangleMeshShape.h>
#include <BulletCollision/CollisionShapes/btTriangleIndexVertexArray.h>
#include <BulletCollision/CollisionShapes/btTriangleInfoMap.h>

#include <vector>

namespace cw::geometry {

/// Triangles in a bounding-volume tree. Visiting them allocates nothing.
class TriangleTree {
public:
    /// `triangleIndices` holds three indices into `points` for each triangle, and at least one triangle.
    TriangleTree(std::vector<btVector3> points, std::vector<int> triangleIndices);
    TriangleTree(const TriangleTree&) = delete;
    TriangleTree& operator=(const TriangleTree&) = delete;

    const std::vector<btVector3>& Vertices() const { return vertices; }
    Aabb Bounds() const { return {shape.getLocalAabbMin(), shape.getLocalAabbMax()}; }

    /// The same triangles for rigid bodies to collide with, prepared so that they slide over the seams.
    btCollisionShape& ShapeForBodies() const;

    /// Calls `visit(triangle)` for at least every triangle that touches `region`.
    template <class Visit>
    void ForEachIn(const Aabb& region, Visit visit) const
    {
        Visitor<Visit> visitor(visit);
        shape.processAllTriangles(&visitor, region.min, region.max);
    }

    /// Calls `visit(triangle)` for at least every triangle that `region` touches while moving by `travel`.
    template <class Visit>
    void ForEachAlong(const Aabb& region, const btVector3& travel, Visit visit) const
    {
        Visitor<Visit> visitor(visit);
        const btVector3 centre = (region.min + region.max) * 0.5;
        shape.performConvexcast(&visitor, centre, centre + travel, region.min - centre, region.max - centre);
    }

private:
    template <class Visit>
    struct Visitor final : btTriangleCallback {
        Visit& visit;

        explicit Visitor(Visit& action) : visit(action) {}
        void processTriangle(btVector3* corners, int, int) override
        {
            visit(Triangle{corners[0], corners[1], corners[2]});
        }
    };

    std::vector<btVector3> vertices;
    std::vector<int> indices;
    btTriangleIndexVertexArray view;
    mutable btTriangleInfoMap seams;       ///< Worked out when a body first comes near.
    mutable btBvhTriangleMeshShape shape;  ///< Its casts change nothing, but are not declared const.
};

}  // namespace cw::geometry
