/*
 * Describes lights to the schema, by the names under which their fields and one action are known.
 */
#include "platform/rendering/light.h"

#include "platform/scene/schema.h"

namespace cw {

// The argument only selects the overload; its value is not used.
EnumDescription DescribeEnum(LightType)
{
    return {"LightType", {{LightType::Directional, "Directional"}, {LightType::Point, "Point"}}};
}

void Light::Describe(Schema<Light>& schema)
{
    schema.Field("type", &Light::type);
    schema.Field("color", &Light::color);
    schema.Field("intensity", &Light::intensity);
    schema.Field("range", &Light::range);
    schema.Field("shadowStrength", &Light::shadowStrength);
    schema.Action("SetIntensity", &Light::SetIntensity);
}

}  // namespace cw
