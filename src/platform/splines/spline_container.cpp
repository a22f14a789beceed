/*
 * Describes the component's spline field and measures the spline's length in world space.
 */
#include "platform/splines/spline_container.h"

#include "platform/scene/schema.h"

namespace cw {

void SplineContainer::Describe(Schema<SplineContainer>& schema)
{
    schema.Field("spline", &SplineContainer::spline);
}

float SplineContainer::CalculateLength() const
{
    // Moving and turning keep lengths, so the stored one serves; scaling needs each chord measured
    // again.
    return transform->LossyScale() == Vector3::One ? spline.Length() : spline.Length(transform->LocalToWorld());
}

}  // namespace cw
