/*
 * Describes the render state and its three enums as text names paired with values or members. The
 * names are separate strings, so renaming an enumerator or a member in C++ leaves the described
 * name as it was.
 */
#include "platform/rendering/render_state.h"

#include "platform/scene/schema.h"

namespace cw {

// Pairs each value with its name explicitly, because the enum starts at 1: Never is 1 and Always
// is 8.
EnumDescription DescribeEnum(CompareFunction)
{
    using enum CompareFunction;
    return {"CompareFunction",
            {{Never, "Never"},
             {Less, "Less"},
             {Equal, "Equal"},
             {LessEqual, "LessEqual"},
             {Greater, "Greater"},
             {NotEqual, "NotEqual"},
             {GreaterEqual, "GreaterEqual"},
             {Always, "Always"}}};
}

// The values have gaps (0, 1, 5, 10), so a name's position in this list can't stand for its value.
EnumDescription DescribeEnum(BlendFactor)
{
    using enum BlendFactor;
    return {"BlendFactor",
            {{Zero, "Zero"}, {One, "One"}, {SourceAlpha, "SourceAlpha"}, {OneMinusSourceAlpha, "OneMinusSourceAlpha"}}};
}

EnumDescription DescribeEnum(CullMode)
{
    return {"CullMode", {{CullMode::Off, "Off"}, {CullMode::Front, "Front"}, {CullMode::Back, "Back"}}};
}

void RenderState::Describe(Schema<RenderState>& schema)
{
    schema.Field("sourceBlend", &RenderState::sourceBlend);
    schema.Field("destinationBlend", &RenderState::destinationBlend);
    schema.Field("depthTest", &RenderState::depthTest);
    schema.Field("depthWrite", &RenderState::depthWrite);
    schema.Field("colorWrite", &RenderState::colorWrite);
    schema.Field("cull", &RenderState::cull);
    schema.Field("stencilReference", &RenderState::stencilReference);
    schema.Field("stencilTest", &RenderState::stencilTest);
    schema.Field("stencilWrite", &RenderState::stencilWrite);
}

}  // namespace cw
