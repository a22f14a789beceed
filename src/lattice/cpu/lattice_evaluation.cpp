/*
 * Moves points by a weighted sum of the offsets stored at the grid points around them.
 * EvaluateBatch picks the weight curve, Evaluate fixes one base cell from the first point and
 * splits the batch into groups, and EvaluateGroup does the sum. DeformPoint and DeformMatrix wrap
 * this for world space: they go into the lattice's local space, evaluate in place and come back.
 * Working in place is possible because a group reads its points before it writes over them.
 */
#include "lattice/cpu/lattice_evaluation.h"

#include "lattice/cpu/lattice_weights.h"
#include "lattice/volume/lattice_volume.h"

namespace cw::LatticeEvaluation {
namespace {

/// Points whose weights are kept on the stack at once: an origin and its three neighbours.
constexpr size_t GroupSize = 4;
/// No support reaches the grid from this many cells outside it, so nothing changes further out.
constexpr float OutermostCell = 3;
// The share of a matrix axis that DeformMatrix steps along. A larger step would blur the local
// slope, and a much smaller one would lose it in rounding.
constexpr float DifferenceStep = 0.001f;

/// The cell that a batch shares.
class BaseCell {
public:
    Vector3Int index;

    // The grid spans -0.5 to 0.5 in local space. A resolution of 5 makes 4 cells, so 0.1 lies at
    // (0.1 + 0.5) * 4 = 2.4: index 2, fraction 0.4. The clamp also keeps a very distant point
    // small enough for an integer index.
    BaseCell(Vector3Int resolution, Vector3 firstPoint) : first(firstPoint)
    {
        for (int axis = 0; axis < 3; ++axis) {
            cells[axis] = static_cast<float>(resolution[axis] - 1);
            const float position =
                Mathf::Clamp((first[axis] + 0.5f) * cells[axis], -OutermostCell, cells[axis] + OutermostCell);
            index[axis] = Mathf::FloorToInt(position);
            firstFraction[axis] = position - static_cast<float>(index[axis]);
        }
    }

    // The result is not wrapped to 0..1: a point just past the cell's far side gets, say, 1.003.
    // Points close together thus stay on the same curves, with no jump between them at a cell
    // border.
    Vector3 FractionOf(Vector3 point) const { return firstFraction + Vector3::Scale(point - first, cells); }

private:
    Vector3 first, firstFraction, cells;
};

// Beyond the grid, the offset is that of the nearest edge point if edges are extended, and zero
// otherwise. At a resolution of 4, index -1 is clamped to 0, and the mismatch marks it as outside.
Vector3 OffsetUnderEdgeRule(const LatticeBinding& binding, Vector3Int at)
{
    const LatticeVolume& lattice = *binding.lattice;
    Vector3Int nearest;
    for (int axis = 0; axis < 3; ++axis)
        nearest[axis] = std::clamp(at[axis], 0, lattice.Resolution()[axis] - 1);
    return binding.extendEdges || nearest == at ? lattice.GetOffset(nearest) : Vector3::Zero;
}

template <ILatticeWeights Weights>
void EvaluateGroup(const LatticeBinding& binding, const BaseCell& cell, std::span<const Vector3> points,
                   std::span<Vector3> results)
{
    // How far the support starts before the cell: 0 for a support of 2, and 1 for a support of 4,
    // which then covers index - 1 to index + 2.
    constexpr int reachBack = Weights::Support / 2 - 1;
    const LatticeMask& mask = binding.influence.mask;
    const float strength = mask.source == LatticeMaskSource::None ? 1 : mask.strength;

    std::array<Weights, GroupSize> weights;
    for (size_t i = 0; i < points.size(); ++i)
        weights[i] = Weights(cell.FractionOf(points[i]));

    // Summed apart from the points, so that rounding at their size does not swamp the differences between them.
    std::array<Vector3, GroupSize> displacements;
    for (int gx = 0; gx < Weights::Support; ++gx) {
        for (int gy = 0; gy < Weights::Support; ++gy) {
            for (int gz = 0; gz < Weights::Support; ++gz) {
                const Vector3Int at{cell.index.x + gx - reachBack, cell.index.y + gy - reachBack,
                                    cell.index.z + gz - reachBack};
                const Vector3 offset = OffsetUnderEdgeRule(binding, at) * strength;
                for (size_t i = 0; i < points.size(); ++i)
                    displacements[i] += offset * weights[i].Weight(gx, gy, gz);
            }
        }
    }
    for (size_t i = 0; i < points.size(); ++i)
        results[i] = points[i] + displacements[i];
}

template <ILatticeWeights Weights>
void Evaluate(const LatticeBinding& binding, std::span<const Vector3> points, std::span<Vector3> results)
{
    // Needs at least one point, which EvaluateBatch makes sure of. The cell keeps its own copy of
    // the first point, as the first group may overwrite it.
    const BaseCell cell(binding.lattice->Resolution(), points.front());
    for (size_t first = 0; first < points.size(); first += GroupSize)
        EvaluateGroup<Weights>(binding, cell, points.subspan(first, std::min(GroupSize, points.size() - first)),
                               results.subspan(first));
}

}  // namespace

void EvaluateBatch(const LatticeBinding& binding, std::span<const Vector3> points, std::span<Vector3> results)
{
    if (results.size() < points.size())
        throw std::invalid_argument("There is no room for all the deformed points");
    if (points.empty())
        return;
    switch (binding.interpolation) {
    case LatticeInterpolation::Smooth:
        return Evaluate<SmoothLatticeWeights>(binding, points, results);
    case LatticeInterpolation::Linear:
        return Evaluate<LinearLatticeWeights>(binding, points, results);
    case LatticeInterpolation::Cubic:
        return Evaluate<CubicLatticeWeights>(binding, points, results);
    }
}

Vector3 DeformPoint(const LatticeBinding& binding, Vector3 worldPoint)
{
    const Transform& frame = *binding.lattice->transform;
    std::array point{frame.InverseTransformPoint(worldPoint)};
    EvaluateBatch(binding, point, point);
    return frame.TransformPoint(point[0]);
}

Matrix4x4 DeformMatrix(const LatticeBinding& binding, const Matrix4x4& matrix)
{
    // Steps are taken and measured in the lattice's space: far from the world's origin, a float cannot hold them.
    const Transform& frame = *binding.lattice->transform;
    const Matrix4x4 worldToLattice = frame.WorldToLocal();
    const Vector3 origin = frame.InverseTransformPoint(matrix.columns[3].Xyz());
    std::array<Vector3, 4> points{origin};
    // The step is a share of the axis itself, so dividing by DifferenceStep later restores the
    // length: an axis of length 2 steps 0.002 and, where nothing deforms it, comes back as 2.
    for (size_t axis = 0; axis < 3; ++axis)
        points[axis + 1] = origin + worldToLattice.MultiplyVector(matrix.columns[axis].Xyz() * DifferenceStep);
    EvaluateBatch(binding, points, points);

    const auto column = [](Vector3 v, float w) { return Vector4{v.x, v.y, v.z, w}; };
    const auto axis = [&](size_t point) {
        return column(frame.LocalToWorld().MultiplyVector(points[point] - points[0]) / DifferenceStep, 0);
    };
    return {{axis(1), axis(2), axis(3), column(frame.TransformPoint(points[0]), 1)}};
}

}  // namespace cw::LatticeEvaluation
