#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

struct EnumDescription;

enum class LatticePattern {
    Sway,    ///< A wave that runs up, with the foot held still.
    Twist,   ///< About the upright axis.
    Bulge,   ///< Swellings that run up.
    Ripple,  ///< A wave that runs along x.
    Slide,   ///< All points together, along x.
};
EnumDescription DescribeEnum(LatticePattern);

/// Keeps the points of the lattice on its object moving, so that there is something to see.
class LatticeMotion final : public Behaviour {
public:
    LatticePattern pattern = LatticePattern::Sway;
    float amount = 0.4f;  ///< In lattice sizes; for a twist, in half turns.
    float period = 4;     ///< Seconds.

    static void Describe(Schema<LatticeMotion>& schema);

private:
    void Update() override;
    Vector3 OffsetAt(Vector3 rest, float phase) const;
};

}  // namespace cw
