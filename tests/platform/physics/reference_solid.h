#pragma once

#include "platform/math/quaternion.h"

#include <array>
#include <functional>
#include <vector>

/// Brute-force geometry that shares no code and no method with the physics it judges: everything is found by searching
/// signed distances.
namespace cw::reference {

struct Point {
    double x = 0, y = 0, z = 0;

    static Point Of(Vector3 v) { return {v.x, v.y, v.z}; }
    Point operator+(Point b) const { return {x + b.x, y + b.y, z + b.z}; }
    Point operator-(Point b) const { return {x - b.x, y - b.y, z - b.z}; }
    Point operator*(double s) const { return {x * s, y * s, z * s}; }
    double Dot(Point b) const { return x * b.x + y * b.y + z * b.z; }
    Point Cross(Point b) const { return {y * b.z - z * b.y, z * b.x - x * b.z, x * b.y - y * b.x}; }
    double Length() const { return std::sqrt(Dot(*this)); }
    Point Unit() const { return *this * (1 / Length()); }
};

/// A convex solid: the edges of its core grown by `radius`, and the signed distance to its surface.
struct Solid {
    std::vector<std::array<Point, 2>> edges;
    double radius = 0;
    std::function<double(Point)> distanceTo;

    static Solid Capsule(Vector3 bottom, Vector3 top, float radius);
    static Solid Box(Vector3 centre, Quaternion rotation, Vector3 size);
    /// `corners` holds three for each outward-facing triangle, before scaling.
    static Solid Polytope(const std::vector<Vector3>& corners, Vector3 position, Quaternion rotation, Vector3 scale);
};

/// The distance between two solids once `mover` is moved by `offset`; negative when they overlap.
double Gap(const Solid& mover, Point offset, const Solid& obstacle);
/// The least value of a convex function on 0..1.
double Minimum(const std::function<double(double)>& function);

}  // namespace cw::reference
