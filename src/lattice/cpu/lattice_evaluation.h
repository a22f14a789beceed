#pragma once

#include "lattice/volume/lattice_binding.h"
#include "platform/math/matrix.h"

#include <span>

/// What a binding does to points: the definition that the compute shader follows. Here every mask counts as uniform.
/// The binding's lattice must be present and complete (see LatticeBinding::IsUsable), or these throw.
namespace cw::LatticeEvaluation {

/// Points and results are in the lattice's local space. All points use the cell of the first, so they should lie close
/// together. An unknown interpolation writes nothing.
void EvaluateBatch(const LatticeBinding& binding, std::span<const Vector3> points, std::span<Vector3> results);
Vector3 DeformPoint(const LatticeBinding& binding, Vector3 worldPoint);
/// Moves a local-to-world matrix's origin, and turns and stretches its axes as the space around that origin is.
Matrix4x4 DeformMatrix(const LatticeBinding& binding, const Matrix4x4& matrix);

}  // namespace cw::LatticeEvaluation
