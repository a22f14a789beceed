#pragma once

#include "platform/physics/geometry/shapes.h"

#include <span>
#include <vector>

namespace cw::geometry {

/// The convex hull of a cloud of points.
class Polyhedron {
public:
    /// `points` must not be empty.
    explicit Polyhedron(std::span<const btVector3> points);

    const std::vector<btVector3>& Vertices() const { return vertices; }
    /// Each faces outwards.
    const std::vector<Triangle>& Faces() const { return faces; }
    /// The direction of each edge, once.
    const std::vector<btVector3>& Edges() const { return edges; }
    const btVector3& Centre() const { return centre; }
    const btVector3& Support(const btVector3& direction) const;

private:
    std::vector<btVector3> vertices;
    std::vector<Triangle> faces;
    std::vector<btVector3> edges;
    btVector3 centre{0, 0, 0};
};

}  // namespace cw::geometry
