/*
 * Keeps a triangle mesh and the collision shape that searches it. The shape reads through `view`
 * straight from the two vectors, so their storage must stay in place.
 */
#include "platform/physics/geometry/triangle_tree.h"

#include <BulletCollision/CollisionDispatch/btInternalEdgeUtility.h>

#include <utility>

namespace cw::geometry {

TriangleTree::TriangleTree(std::vector<btVector3> points, std::vector<int> triangleIndices)
    : vertices(std::move(points)),
      indices(std::move(triangleIndices)),
      view(static_cast<int>(indices.size() / 3), indices.data(), 3 * sizeof(int), static_cast<int>(vertices.size()),
           vertices.front().m_floats, sizeof(btVector3)),
      shape(&view, true)
{}

btCollisionShape& TriangleTree::ShapeForBodies() const
{
    // The generated map attaches itself to the shape, so later calls skip this work.
    if (!shape.getTriangleInfoMap())
        btGenerateInternalEdgeInfo(&shape, &seams);
    return shape;
}

}  // namespace cw::geometry
