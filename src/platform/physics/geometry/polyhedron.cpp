/*
 * Builds a convex hull once and keeps it as vertices, outward triangles and edge directions, which
 * the separating and casting code reads without further work. The vertices are gathered first,
 * because edges and faces refer to them by the hull's numbering.
 */
#include "platform/physics/geometry/polyhedron.h"

#include <LinearMath/btConvexHullComputer.h>

namespace cw::geometry {

Polyhedron::Polyhedron(std::span<const btVector3> points)
{
    btConvexHullComputer hull;
    hull.compute(points.front().m_floats, sizeof(btVector3), static_cast<int>(points.size()), 0, 0);

    // The hull's own vertices are rounded to a grid, so go back to the points they came from.
    for (int i = 0; i < hull.vertices.size(); ++i) {
        vertices.push_back(points[hull.original_vertex_index[i]]);
        // This is the mean of the hull's vertices, not of its volume, so closely spaced vertices
        // draw it towards them.
        centre += vertices.back() / hull.vertices.size();
    }
    for (int i = 0; i < hull.edges.size(); ++i) {
        const auto& edge = hull.edges[i];
        // The hull stores an edge once in each direction; this keeps one of the two.
        if (edge.getSourceVertex() < edge.getTargetVertex())
            edges.push_back(vertices[edge.getTargetVertex()] - vertices[edge.getSourceVertex()]);
    }
    for (int i = 0; i < hull.faces.size(); ++i) {
        const auto* first = &hull.edges[hull.faces[i]];
        const int apex = first->getSourceVertex();
        // Cuts the face into a fan around its first vertex: a face 0, 1, 2, 3 gives 0 1 2 and 0 2
        // 3, and the edge back to 0 ends it.
        for (auto* edge = first->getNextEdgeOfFace(); edge->getTargetVertex() != apex; edge = edge->getNextEdgeOfFace())
            faces.push_back({vertices[apex], vertices[edge->getSourceVertex()], vertices[edge->getTargetVertex()]});
    }
}

const btVector3& Polyhedron::Support(const btVector3& direction) const
{
    btScalar reach = 0;
    return vertices[direction.maxDot(vertices.data(), static_cast<long>(vertices.size()), reach)];
}

}  // namespace cw::geometry
