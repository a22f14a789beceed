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
    /// The spline in world space as it stands, for evaluating many times without reaching for the object's pose. Its
    /// length is this one's. Take it again when the spline or the object changes.
    Spline WorldSpline() const { return spline.Transformed(transform->LocalToWorld(), CalculateLength()); }
    /// In world space.
    Vector3 EvaluatePosition(float fraction) const
    {
        return transform->TransformPoint(spline.EvaluatePosition(fraction));
    }
};

}  // namespace cw
