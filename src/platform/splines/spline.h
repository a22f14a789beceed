#pragma once

#include "platform/math/matrix.h"

#include <array>
#include <vector>

namespace cw {

template <class T>
class Schema;

/// A point that a spline passes through. The tangents are offsets in the knot's own frame, and independent.
struct BezierKnot {
    Vector3 position;
    Quaternion rotation;
    Vector3 tangentIn;   ///< Points back, towards the knot before.
    Vector3 tangentOut;  ///< Points on, towards the next.

    static void Describe(Schema<BezierKnot>& schema);
};

/// An open path of cubic Bézier curves. Places on it are fractions of its length, clamped to 0..1, so that even steps
/// give even speed. It is measured when a knot changes; evaluating it then takes constant time.
class Spline {
public:
    Spline() = default;
    explicit Spline(std::vector<BezierKnot> knots);
    static void Describe(Schema<Spline>& schema);

    /// Throws for a knot that it does not have.
    void SetKnot(int index, const BezierKnot& knot);

    /// 0 with fewer than two knots.
    float Length() const { return length; }
    /// As it would be with every point moved by the matrix.
    float Length(const Matrix4x4& matrix) const;
    /// The origin when there is no knot.
    Vector3 EvaluatePosition(float fraction) const;
    /// Of unit length; zero where the path has no direction.
    Vector3 EvaluateDirection(float fraction) const;
    /// Asks the processor to start fetching what evaluating at the fraction reads, for a loop that is about to evaluate
    /// many splines that lie all over memory. It changes nothing.
    void Prefetch(float fraction) const;
    /// A copy for evaluating places and directions alone: every point moved by the matrix, its length as given, its
    /// knots dropped but for the first point. It gives the same places as this one, moved, to within rounding.
    Spline Transformed(const Matrix4x4& matrix, float movedLength) const;

private:
    /// The coefficients of a cubic, from the constant up.
    using Curve = std::array<Vector3, 4>;

    void Measure();
    /// The step of `parameters` that a fraction lies in, and how far into it.
    float Place(float fraction) const;
    /// A parameter's whole part picks the curve, and the rest is the place in it.
    Vector3 PointAt(float parameter) const;
    /// The length up to each of many evenly spaced parameters.
    std::vector<float> Distances(const Matrix4x4& matrix) const;

    std::vector<BezierKnot> knots;
    std::vector<Curve> curves;
    std::vector<float> parameters;  ///< At evenly spaced fractions of the length.
    float length = 0;
};

}  // namespace cw
