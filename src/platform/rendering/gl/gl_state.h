#pragma once

#include "platform/rendering/render_state.h"

namespace cw {

/// Sets all of OpenGL's fixed state that a RenderState covers.
void ApplyRenderState(const RenderState& state);

}  // namespace cw
