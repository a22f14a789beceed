/*
 * Translates a RenderState into OpenGL calls. Every setting is made on each call and nothing is
 * remembered, so no value covered here carries over from an earlier draw.
 */
#include "platform/rendering/gl/gl_state.h"

#include <epoxy/gl.h>

namespace cw {
namespace {

void Switch(GLenum feature, bool on)
{
    if (on)
        glEnable(feature);
    else
        glDisable(feature);
}

/// Both enumerations list the functions in the same order.
GLenum ToGl(CompareFunction function)
{
    return GL_NEVER + static_cast<GLenum>(function) - static_cast<GLenum>(CompareFunction::Never);
}

GLenum ToGl(BlendFactor factor)
{
    switch (factor) {
    case BlendFactor::Zero:
        return GL_ZERO;
    case BlendFactor::SourceAlpha:
        return GL_SRC_ALPHA;
    case BlendFactor::OneMinusSourceAlpha:
        return GL_ONE_MINUS_SRC_ALPHA;
    // One lands here, and so would any factor without a case of its own.
    default:
        return GL_ONE;
    }
}

}  // namespace

void ApplyRenderState(const RenderState& state)
{
    // One and Zero simply replace the old colour, which is what OpenGL does with blending off.
    Switch(GL_BLEND, state.sourceBlend != BlendFactor::One || state.destinationBlend != BlendFactor::Zero);
    glBlendFunc(ToGl(state.sourceBlend), ToGl(state.destinationBlend));
    glColorMask(state.colorWrite, state.colorWrite, state.colorWrite, state.colorWrite);

    // OpenGL writes no depth while the test is off, so a state that writes depth but passes Always
    // still needs it on.
    Switch(GL_DEPTH_TEST, state.depthWrite || state.depthTest != CompareFunction::Always);
    glDepthFunc(ToGl(state.depthTest));
    // The mask also governs clearing: with it off, glClear leaves the depth buffer as it was.
    glDepthMask(state.depthWrite);

    Switch(GL_CULL_FACE, state.cull != CullMode::Off);
    glCullFace(state.cull == CullMode::Front ? GL_FRONT : GL_BACK);

    Switch(GL_STENCIL_TEST, state.stencilWrite || state.stencilTest != CompareFunction::Always);
    glStencilFunc(ToGl(state.stencilTest), state.stencilReference, ~0u);
    // The reference value is written only where both the stencil and the depth test pass.
    glStencilOp(GL_KEEP, GL_KEEP, state.stencilWrite ? GL_REPLACE : GL_KEEP);
}

}  // namespace cw
