/*
 * Turns knots into cubic curves and a table that maps even steps of length to curve parameters.
 * Measure builds both from the knots, so whatever changes the knots has to call it. Evaluating
 * takes a fraction through Place to a step of the table, interpolates a parameter there and hands
 * it to PointAt. An empty table marks a spline without length, which stays at its first knot.
 */
#include "platform/splines/spline.h"

#include "platform/scene/schema.h"

#include <utility>

namespace cw {
namespace {

// Chords measure the length, and steps divide the table. Two curves take 512 chords and 128 steps,
// which makes 129 table entries.
constexpr int ChordsPerCurve = 256;
constexpr int StepsPerCurve = 64;

}  // namespace

void BezierKnot::Describe(Schema<BezierKnot>& schema)
{
    schema.Field("position", &BezierKnot::position);
    schema.Field("rotation", &BezierKnot::rotation);
    schema.Field("tangentIn", &BezierKnot::tangentIn);
    schema.Field("tangentOut", &BezierKnot::tangentOut);
}

Spline::Spline(std::vector<BezierKnot> knots) : knots(std::move(knots))
{
    Measure();
}

void Spline::Describe(Schema<Spline>& schema)
{
    schema.Field("knots", &Spline::knots);
    // The curves, table and length are not fields, so they have to be derived again after the
    // knots are read or copied.
    schema.AfterDeserialize(&Spline::Measure);
}

void Spline::SetKnot(int index, const BezierKnot& knot)
{
    // A negative index becomes a huge unsigned one, so at() throws for it too.
    knots.at(index) = knot;
    Measure();
}

float Spline::Length(const Matrix4x4& matrix) const
{
    return Distances(matrix).back();
}

Vector3 Spline::EvaluatePosition(float fraction) const
{
    if (parameters.empty())
        return knots.empty() ? Vector3::Zero : knots.front().position;
    const int steps = static_cast<int>(parameters.size()) - 1;
    const float place = Place(fraction);
    // Fraction 1 falls on the last entry, which has no successor; it is taken as the end of the
    // last step instead. With 64 steps, 0.3 gives place 19.2: step 19, and 0.2 into it.
    const int step = std::min(static_cast<int>(place), steps - 1);
    return PointAt(Mathf::Lerp(parameters[step], parameters[step + 1], place - static_cast<float>(step)));
}

void Spline::Prefetch(float fraction) const
{
#if defined(__GNUC__)
    if (parameters.empty())
        return;
    __builtin_prefetch(&parameters[static_cast<std::size_t>(Place(fraction))]);
    __builtin_prefetch(curves.data());
#else
    (void)fraction;
#endif
}

float Spline::Place(float fraction) const
{
    // The table must not be empty, or the size would wrap below zero. A NaN fails the comparison
    // and gives 0.
    return fraction > 0 ? std::min(fraction, 1.0f) * static_cast<float>(parameters.size() - 1) : 0;
}

Vector3 Spline::EvaluateDirection(float fraction) const
{
    // A chord has a direction even at a knot without tangents, where the derivative is zero.
    constexpr float reach = 1e-3f;
    // Without this, a fraction of 2 would put both ends of the chord on the last point. At 0 or 1
    // the chord reaches to one side.
    fraction = Mathf::Clamp01(fraction);
    return (EvaluatePosition(fraction + reach) - EvaluatePosition(fraction - reach)).Normalized();
}

Spline Spline::Transformed(const Matrix4x4& matrix, float movedLength) const
{
    Spline moved;
    if (!knots.empty())
        moved.knots.push_back({.position = matrix.MultiplyPoint(knots.front().position)});
    moved.curves.reserve(curves.size());
    for (const Curve& curve : curves) {
        // The constant is a point; the other coefficients are offsets, which the matrix's
        // translation must not move.
        moved.curves.push_back({matrix.MultiplyPoint(curve[0]), matrix.MultiplyVector(curve[1]),
                                matrix.MultiplyVector(curve[2]), matrix.MultiplyVector(curve[3])});
    }
    moved.parameters = parameters;
    moved.length = movedLength;
    return moved;
}

void Spline::Measure()
{
    curves.clear();
    for (std::size_t i = 1; i < knots.size(); ++i) {
        const BezierKnot &from = knots[i - 1], &to = knots[i];
        const Vector3 out = from.rotation * from.tangentOut, in = to.rotation * to.tangentIn;
        const Vector3 span = to.position - from.position;
        // The Bézier control points are from, from + out, to + in and to, multiplied out into
        // powers of t. On a line with span 3, out 1 and in -1 this gives 3t: even speed.
        curves.push_back({from.position, out * 3, (span + in - out * 2) * 3, (out - in) * 3 - span * 2});
    }

    const std::vector<float> distances = Distances({});
    length = distances.back();
    parameters.clear();
    if (!(length > 0))
        return;

    const int steps = static_cast<int>(curves.size()) * StepsPerCurve;
    std::size_t chord = 0;
    for (int step = 0; step < steps; ++step) {
        const float distance = length * static_cast<float>(step) / static_cast<float>(steps);
        // Distances grow from step to step, so the search resumes where it stopped. The bound
        // keeps chord + 1 inside the list.
        while (chord + 2 < distances.size() && distances[chord + 1] < distance)
            ++chord;
        const float within = Mathf::InverseLerp(distances[chord], distances[chord + 1], distance);
        // Halfway through chord 384 gives 384.5 / 256, about 1.502: just past the middle of the
        // second curve.
        parameters.push_back((static_cast<float>(chord) + within) / ChordsPerCurve);
    }
    // Set exactly, so that fraction 1 ends on the last knot without rounding.
    parameters.push_back(static_cast<float>(curves.size()));
}

Vector3 Spline::PointAt(float parameter) const
{
    // The end parameter equals the number of curves; it becomes t = 1 on the last one. There must
    // be a curve.
    const int index = std::min(static_cast<int>(parameter), static_cast<int>(curves.size()) - 1);
    const float t = parameter - static_cast<float>(index);
    const Curve& curve = curves[index];
    return curve[0] + (curve[1] + (curve[2] + curve[3] * t) * t) * t;
}

std::vector<float> Spline::Distances(const Matrix4x4& matrix) const
{
    std::vector<float> distances{0};
    Vector3 previous = curves.empty() ? Vector3::Zero : matrix.MultiplyPoint(PointAt(0));
    for (int chord = 1; chord <= std::ssize(curves) * ChordsPerCurve; ++chord) {
        const Vector3 point = matrix.MultiplyPoint(PointAt(static_cast<float>(chord) / ChordsPerCurve));
        distances.push_back(distances.back() + Vector3::Distance(std::exchange(previous, point), point));
    }
    return distances;
}

}  // namespace cw
