#pragma once

#include "platform/math/vector.h"
#include "platform/rendering/gl/gl_object.h"

namespace cw {

class Texture;

/// Smoothly filtered and clamped at its edges. With more than one sample it can only be drawn to.
GlObject CreateGlTexture(GLenum format, Vector2Int size, int levels = 1, int samples = 1);
/// Uploads whatever has changed, and returns the texture's OpenGL name.
GLuint SyncedGlTexture(const Texture& texture);

/// A picture that can be drawn to and then sampled.
class RenderImage {
public:
    enum class Depth { No, WithStencil };

    RenderImage(Vector2Int size, Depth depth, int samples = 1);

    Vector2Int Size() const { return size; }
    GLuint TextureName() const { return color.Name(); }
    GLuint FramebufferName() const { return framebuffer.Name(); }
    /// Draw calls go here from now on.
    void Target();
    /// Also merges samples.
    void CopyFrom(const RenderImage& source);

private:
    Vector2Int size;
    GlObject color;
    GlObject depthAndStencil;
    GlObject framebuffer{GlObject::Kind::Framebuffer};
};

}  // namespace cw
