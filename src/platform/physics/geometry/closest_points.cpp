#include "platform/physics/geometry/closest_points.h"

#include <algorithm>

namespace cw::geometry {
namespace {

constexpr double NegligibleSquared = 1e-24;

double Fraction(double numerator, double denominator)
{
    return denominator > NegligibleSquared ? std::clamp(numerator / denominator, 0.0, 1.0) : 0.0;
}

btVector3 ClampedTo(btVector3 point, const btVector3& halfExtents)
{
    point.setMin(halfExtents);
    point.setMax(-halfExtents);
    return point;
}

/// Where along `start + t * span`, t in 0..1, a box around the origin is nearest. The slope of the squared distance
/// rises with t and is linear between the planes of the faces, so its zero is bracketed by them and then interpolated.
double NearestFractionToBox(const btVector3& start, const btVector3& span, const btVector3& halfExtents)
{
    struct Sample {
        double t;
        double slope;
    };
    const auto sample = [&](double t) {
        const btVector3 point = start + span * t;
        return Sample{t, span.dot(point - ClampedTo(point, halfExtents))};
    };

    Sample low = sample(0);
    if (low.slope >= 0)
        return 0;
    Sample high = sample(1);
    if (high.slope < 0)
        return 1;
    for (int axis = 0; axis < 3; ++axis) {
        if (span[axis] == 0)
            continue;
        for (const double face : {-halfExtents[axis], halfExtents[axis]}) {
            const double t = (face - start[axis]) / span[axis];
            if (t > low.t && t < high.t) {
                const Sample between = sample(t);
                (between.slope < 0 ? low : high) = between;
            }
        }
    }
    return low.t + (high.t - low.t) * low.slope / (low.slope - high.slope);
}

bool ProjectsInside(const btVector3& point, const Triangle& triangle, const btVector3& normal)
{
    const auto within = [&](const btVector3& from, const btVector3& to) {
        return (to - from).cross(point - from).dot(normal) >= 0;
    };
    return within(triangle.a, triangle.b) && within(triangle.b, triangle.c) && within(triangle.c, triangle.a);
}

}  // namespace

ClosestPoints Closest(const Capsule& first, const Capsule& second)
{
    const btVector3 u = first.b - first.a;
    const btVector3 v = second.b - second.a;
    const btVector3 between = second.a - first.a;
    const btVector3 across = u.cross(v);

    // Start from the lines' nearest points, then let each segment answer the other's clamped choice.
    const double onLines = Fraction(between.cross(v).dot(across), across.length2());
    const btVector3 onSecond = second.a + v * Fraction((u * onLines - between).dot(v), v.length2());
    return {first.a + u * Fraction((onSecond - first.a).dot(u), u.length2()), onSecond};
}

ClosestPoints Closest(const Capsule& first, const Box& second)
{
    const btMatrix3x3& basis = second.pose.getBasis();
    const btVector3 start = (first.a - second.Centre()) * basis;
    const btVector3 span = (first.b - first.a) * basis;
    const double t = NearestFractionToBox(start, span, second.halfExtents);
    const btVector3 nearest = start + span * t;
    const btVector3 onFirst = first.a.lerp(first.b, t);
    return {onFirst, onFirst + basis * (ClampedTo(nearest, second.halfExtents) - nearest)};
}

ClosestPoints Closest(const Capsule& first, const Triangle& second)
{
    const btVector3 normal = second.Normal();
    if (normal.length2() > NegligibleSquared) {
        // The face itself is nearest only below the point of the segment that is nearest to its plane.
        const double heightA = normal.dot(first.a - second.a);
        const double heightB = normal.dot(first.b - second.a);
        const double t = heightA == heightB ? 0 : std::clamp(heightA / (heightA - heightB), 0.0, 1.0);
        const btVector3 lowest = first.a.lerp(first.b, t);
        if (ProjectsInside(lowest, second, normal))
            return {lowest, lowest - normal * (normal.dot(lowest - second.a) / normal.length2())};
    }
    return std::min({Closest(first, Capsule{second.a, second.b}), Closest(first, Capsule{second.b, second.c}),
                     Closest(first, Capsule{second.c, second.a})},
                    [](const auto& a, const auto& b) { return a.Offset().length2() < b.Offset().length2(); });
}

}  // namespace cw::geometry
