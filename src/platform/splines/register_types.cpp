/*
 * Registers the spline components under the names by which TypeInfo::Find can then look them up.
 */
#include "platform/splines/register_types.h"

#include "platform/scene/register_type.h"
#include "platform/splines/spline_container.h"
#include "platform/splines/spline_extrude.h"

namespace cw {

void RegisterSplineTypes()
{
    RegisterType<SplineContainer>("SplineContainer");
    RegisterType<SplineExtrude>("SplineExtrude");
}

}  // namespace cw
