#pragma once

#include "platform/physics/geometry/shapes.h"

#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

namespace cw::geometry {

/// The nearest points of two cores (radii are left out). They coincide when the cores intersect.
struct ClosestPoints {
    btVector3 onFirst;
    btVector3 onSecond;

    btVector3 Offset() const { return onFirst - onSecond; }
};

ClosestPoints Closest(const Capsule& first, const Capsule& second);
ClosestPoints Closest(const Capsule& first, const Box& second);
ClosestPoints Closest(const Capsule& first, const Triangle& second);

/// Pairs without a closed form: walks a simplex of the shapes' difference towards the origin (GJK).
template <class First, class Second>
ClosestPoints Closest(const First& first, const Second& second)
{
    constexpr int maxIterations = 64;
    constexpr double intersectingSquared = 1e-20;
    constexpr double relativeProgress = 1e-12;

    btVoronoiSimplexSolver simplex;
    simplex.reset();
    ClosestPoints best{first.Centre(), second.Centre()};
    btVector3 offset = best.Offset();
    for (int i = 0; i < maxIterations && offset.length2() > intersectingSquared; ++i) {
        const btVector3 onFirst = first.Support(-offset);
        const btVector3 onSecond = second.Support(offset);
        const btVector3 corner = onFirst - onSecond;
        if (i > 0 && offset.dot(offset - corner) <= offset.length2() * relativeProgress)
            break;
        simplex.addVertex(corner, onFirst, onSecond);
        btVector3 nearer;
        if (!simplex.closest(nearer) || (i > 0 && nearer.length2() >= offset.length2()))
            break;
        offset = nearer;
        if (simplex.fullSimplex())
            return {best.onSecond, best.onSecond};
        simplex.compute_points(best.onFirst, best.onSecond);
    }
    return best;
}

}  // namespace cw::geometry
