/*
 * Sends the target's world matrix through the usable bindings in list order, each working on the
 * last one's result, then writes position, rotation and scale to its own transform. Scale has to
 * come last, because MatchWorldScale measures it against the rotation just set.
 */
#include "lattice/cpu/lattice_transform_deformer.h"

#include "lattice/cpu/lattice_evaluation.h"
#include "lattice/volume/lattice_volume.h"
#include "platform/scene/schema.h"

namespace cw {

void LatticeTransformDeformer::Describe(Schema<LatticeTransformDeformer>& schema)
{
    schema.Field("target", &LatticeTransformDeformer::target);
    schema.Field("flags", &LatticeTransformDeformer::flags);
    schema.Field("bindings", &LatticeTransformDeformer::bindings);
    schema.ExecutionOrder(LatticeExecutionOrder);
}

void LatticeTransformDeformer::LateUpdate()
{
    if (!target)
        return;
    Matrix4x4 deformed = target->LocalToWorld();
    for (const LatticeBinding& binding : bindings)
        if (binding.IsUsable())
            deformed = LatticeEvaluation::DeformMatrix(binding, deformed);

    transform->SetPosition(flags & DeformPosition ? deformed.columns[3].Xyz() : target->Position());
    transform->SetRotation(flags & DeformRotation
                               ? Quaternion::LookRotation(deformed.columns[2].Xyz(), deformed.columns[1].Xyz())
                               : target->Rotation());
    // Without DeformScale, the target's own world scale is still matched, so this object's parents
    // do not show in it.
    MatchWorldScale(flags & DeformScale ? deformed : Matrix4x4(target->LocalToWorld()));
}

void LatticeTransformDeformer::MatchWorldScale(const Matrix4x4& matrix)
{
    // With its own scale reset, the column lengths are the scale still needed: under a parent
    // scaled by 2, an axis of length 6 gives 3.
    transform->SetLocalScale(Vector3::One);
    const Matrix4x4 local = transform->WorldToLocal() * matrix;
    const auto length = [&](size_t axis) { return local.columns[axis].Xyz().Magnitude(); };
    // A mirrored target is mirrored in x, the axis that its rotation was not taken from.
    transform->SetLocalScale({length(0) * Mathf::Sign(local.Determinant()), length(1), length(2)});
}

}  // namespace cw
