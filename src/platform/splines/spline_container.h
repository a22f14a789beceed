#pragma once

#include "platform/scene/behaviour.h"
#include "platform/splines/spline.h"

namespace cw {

/// Puts a spline into the world. Its knots are in the object's own space.
class SplineContainer final : public Behaviour {
public:
    Spline spline;

    static void Describe(Schema<SplineContainer>& schema);

    /// In metres. It is free unless the object is scaled.
    float CalculateLength() const;
    /// In world space.
    Vector3 EvaluatePosition(float fraction) const
    {
        return transform->TransformPoint(spline.EvaluatePosition(fraction));
    }
};

}  // namespace cw
