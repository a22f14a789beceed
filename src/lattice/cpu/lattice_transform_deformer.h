#pragma once

#include "lattice/volume/lattice_binding.h"
#include "platform/scene/behaviour.h"

namespace cw {

/// Each frame, puts its object where a chain of lattices takes another transform.
class LatticeTransformDeformer final : public Behaviour {
public:
    /// The bits of Flags. What is not deformed is copied from the target as it is.
    static constexpr int DeformPosition = 1, DeformRotation = 2, DeformScale = 4;

    static void Describe(Schema<LatticeTransformDeformer>& schema);

    Ref<Transform> Target() const { return target; }
    void SetTarget(Ref<Transform> value) { target = value; }
    int Flags() const { return flags; }
    void SetFlags(int value) { flags = value; }
    std::vector<LatticeBinding>& Bindings() { return bindings; }

private:
    Ref<Transform> target;
    int flags = DeformPosition | DeformRotation;
    std::vector<LatticeBinding> bindings{{.interpolation = LatticeInterpolation::Cubic}};

    void LateUpdate() override;
    void MatchWorldScale(const Matrix4x4& matrix);
};

}  // namespace cw
