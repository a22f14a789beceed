#pragma once

#include "platform/rendering/device/draw_list.h"
#include "platform/rendering/gl/gl_buffer.h"
#include "platform/rendering/overlay.h"

namespace cw {

/// Issues the three kinds of draw call, to the current target, and counts them.
class GlPainter {
public:
    int drawCalls = 0;
    int triangles = 0;

    GlPainter();

    /// What the batches drawn from now on refer to.
    void SetInstances(std::span<const DrawInstance> instances);
    /// These two use the current program and state.
    void DrawMeshes(const DrawBatch& batch);
    void DrawFullScreen();
    /// Sets its own program and state.
    void DrawOverlay(const Overlay& overlay, const Matrix4x4& toClip);

private:
    GlObject meshInputs{GlObject::Kind::VertexArray};
    GlObject overlayInputs{GlObject::Kind::VertexArray};
    GlObject noInputs{GlObject::Kind::VertexArray};
    GlStreamBuffer instanceBuffer, overlayVertices, overlayIndices;

    void BindMesh(const DrawBatch::Style& style);
    void DrawOverlayBatch(const OverlayBatch& batch, const Matrix4x4& toClip);
};

/// One of the shaders that drawing itself needs. Throws a DataError when it is missing from the content.
Shader& RequiredShader(std::string_view name);

}  // namespace cw
