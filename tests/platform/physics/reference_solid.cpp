/*
 * Models solids as edges plus a signed distance function and finds the gap between two of them by
 * numeric search. The Solid factories bake world positions into both parts, in double precision.
 * Gap walks the edges of one solid, asks the other for its distance at each sample and lets
 * Minimum find the lowest. This relies on convex solids, whose distance has a single valley along
 * a straight line.
 */
#include "reference_solid.h"

namespace cw::reference {
namespace {

// Dividing by the squared length keeps a quaternion that is not quite unit length from scaling the
// point; it must not be all zero. A quarter turn about z takes (1, 0, 0) to (0, 1, 0).
Point Turn(Quaternion rotation, Point p)
{
    const Point axis{rotation.x, rotation.y, rotation.z};
    const double w = rotation.w;
    return p + axis.Cross(axis.Cross(p) + p * w) * (2 / (axis.Dot(axis) + w * w));
}

double DistanceToSegment(Point p, Point a, Point b)
{
    const Point span = b - a;
    // A zero-length segment takes t = 0, so the result is the distance to a.
    const double t = span.Dot(span) > 0 ? std::clamp((p - a).Dot(span) / span.Dot(span), 0.0, 1.0) : 0;
    return (p - a - span * t).Length();
}

struct Face {
    std::array<Point, 3> corners;
    Point normal;

    double Height(Point p) const { return normal.Dot(p - corners[0]); }
    double Distance(Point p) const
    {
        double toRim = Mathf::Infinity;
        bool above = true;
        for (int i = 0; i < 3; ++i) {
            const Point from = corners[i];
            const Point to = corners[(i + 1) % 3];
            toRim = std::min(toRim, DistanceToSegment(p, from, to));
            // The normal comes from the same corner order, so the inner side of each edge is the
            // positive one.
            above = above && (to - from).Cross(p - from).Dot(normal) >= 0;
        }
        return above ? std::abs(Height(p)) : toRim;
    }
};

double EdgesToSolid(const Solid& edged, Point offset, const Solid& solid)
{
    double least = Mathf::Infinity;
    for (const auto& [a, b] : edged.edges) {
        const auto at = [&](double t) { return solid.distanceTo(a + (b - a) * t + offset); };
        least = std::min(least, (b - a).Length() > 0 ? Minimum(at) : at(0));
    }
    return least - edged.radius;
}

}  // namespace

Solid Solid::Capsule(Vector3 bottom, Vector3 top, float radius)
{
    const Point a = Point::Of(bottom);
    const Point b = Point::Of(top);
    return {{{a, b}}, radius, [=](Point p) { return DistanceToSegment(p, a, b) - radius; }};
}

Solid Solid::Box(Vector3 centre, Quaternion rotation, Vector3 size)
{
    const Point half = Point::Of(size) * 0.5;
    const auto corner = [&](int bits) {
        const Point local{bits & 1 ? half.x : -half.x, bits & 2 ? half.y : -half.y, bits & 4 ? half.z : -half.z};
        return Point::Of(centre) + Turn(rotation, local);
    };
    Solid box;
    for (int bits = 0; bits < 8; ++bits) {
        // Joining a corner only to those with one more bit set yields each of the 12 edges once.
        for (const int axis : {1, 2, 4}) {
            if (!(bits & axis))
                box.edges.push_back({corner(bits), corner(bits | axis)});
        }
    }
    box.distanceTo = [=](Point p) {
        const Point local = Turn(rotation.Inverse(), p - Point::Of(centre));
        const Point out = Point{std::abs(local.x), std::abs(local.y), std::abs(local.z)} - half;
        const double deepest = std::max({out.x, out.y, out.z});
        // Inside, this is minus the distance to the nearest face. Outside, with half sizes of 0.5,
        // the local point (1, 1, 0) gives (0.5, 0.5, 0) and so 0.707.
        return deepest < 0 ? deepest : Point{std::max(out.x, 0.0), std::max(out.y, 0.0), std::max(out.z, 0.0)}.Length();
    };
    return box;
}

Solid Solid::Polytope(const std::vector<Vector3>& corners, Vector3 position, Quaternion rotation, Vector3 scale)
{
    Solid solid;
    std::vector<Face> faces(corners.size() / 3);
    for (std::size_t i = 0; i < corners.size(); ++i)
        faces[i / 3].corners[i % 3] =
            Point::Of(position) + Turn(rotation, Point::Of(Vector3::Scale(corners[i], scale)));
    for (Face& face : faces) {
        const auto [a, b, c] = face.corners;
        face.normal = (b - a).Cross(c - a).Unit();
        solid.edges.insert(solid.edges.end(), {{a, b}, {b, c}, {c, a}});
    }
    solid.distanceTo = [faces](Point p) {
        double deepest = -Mathf::Infinity;
        double nearest = Mathf::Infinity;
        for (const Face& face : faces) {
            deepest = std::max(deepest, face.Height(p));
            // The nearest point of a convex solid lies on a face that looks towards p, so the
            // other faces are skipped.
            if (face.Height(p) > 0)
                nearest = std::min(nearest, face.Distance(p));
        }
        return deepest <= 0 ? deepest : nearest;
    };
    return solid;
}

double Gap(const Solid& mover, Point offset, const Solid& obstacle)
{
    const double gap = EdgesToSolid(mover, offset, obstacle);
    // A corner of the obstacle can meet the middle of a face, far from any of the mover's edges.
    return mover.edges.size() > 1 ? std::min(gap, EdgesToSolid(obstacle, offset * -1, mover)) : gap;
}

double Minimum(const std::function<double(double)>& function)
{
    constexpr double golden = 0.6180339887498949;
    double low = 0, high = 1;
    double left = function(1 - golden), right = function(golden);
    while (high - low > 1e-8) {
        if (left < right) {
            high = low + (high - low) * golden;
            right = std::exchange(left, function(high - (high - low) * golden));
        } else {
            low = high - (high - low) * golden;
            left = std::exchange(right, function(low + (high - low) * golden));
        }
    }
    return std::min(left, right);
}

}  // namespace cw::reference
