#pragma once

#include "platform/rendering/device/view_uniforms.h"
#include "platform/rendering/gl/gl_painter.h"
#include "platform/rendering/gl/gl_quality.h"

namespace cw {

class RenderImage;

/// Draws what one camera sees: the shadow map, opaque objects, the sky, then transparent objects and world overlays.
class GlCameraPass {
public:
    GlCameraPass(GlPainter& painter, GlQuality quality);

    /// Leaves the camera's view uniforms bound, for its image effects.
    void Draw(const Camera& camera, std::span<const Overlay* const> overlays, RenderImage& target);

private:
    GlPainter& painter;
    GlQuality quality;
    GlObject shadowMap;
    GlObject shadowFramebuffer{GlObject::Kind::Framebuffer};
    GlStreamBuffer viewBuffer;
    DrawList list;

    void DrawShadowMap();
    void DrawSky();
    void DrawSurfaces(const DrawBatch& batch, const ViewUniforms& view);
    void DrawTransparent(const Camera& camera, const ViewUniforms& view, std::span<const Overlay* const> overlays);
    std::string LightingDefines(const ViewUniforms& view, bool receivesShadows) const;
};

}  // namespace cw
