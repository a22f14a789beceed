/*
 * Creates textures with immutable storage, keeps the OpenGL copy of a Texture up to date, and
 * wraps textures in a framebuffer for drawing. The copy of a Texture lives in its own device
 * cache, so it is created at the first sync and reused afterwards.
 */
#include "platform/rendering/gl/gl_texture.h"

#include "platform/rendering/texture.h"

#include <bit>

namespace cw {

GlObject CreateGlTexture(GLenum format, Vector2Int size, int levels, int samples)
{
    // Multisample textures have neither mipmaps nor filter settings, so `levels` is ignored and
    // the parameters below are not set.
    if (samples > 1) {
        GlObject texture(GlObject::Kind::Texture, GL_TEXTURE_2D_MULTISAMPLE);
        glTextureStorage2DMultisample(texture.Name(), samples, format, size.x, size.y, GL_TRUE);
        return texture;
    }
    GlObject texture(GlObject::Kind::Texture);
    glTextureStorage2D(texture.Name(), levels, format, size.x, size.y);
    glTextureParameteri(texture.Name(), GL_TEXTURE_MIN_FILTER, levels > 1 ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR);
    glTextureParameteri(texture.Name(), GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTextureParameteri(texture.Name(), GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    return texture;
}

GLuint SyncedGlTexture(const Texture& texture)
{
    GlObject& object = texture.deviceCache.Get<GlObject>();
    Texture::Rows rows = texture.TakeChangedRows();
    if (!object) {
        const auto longestSide = static_cast<unsigned>(std::max(texture.Width(), texture.Height()));
        // Enough levels to halve the longest side down to one pixel: for 256 x 64, bit_width(256)
        // gives 9 levels, from 256 to 1.
        const int levels = texture.HasMipmaps() ? static_cast<int>(std::bit_width(longestSide)) : 1;
        object = CreateGlTexture(GL_RGBA8, {texture.Width(), texture.Height()}, levels);
        // New storage holds undefined pixels, so every row is sent, whatever was reported as
        // changed.
        rows = {0, texture.Height()};
    }
    // The range excludes its end: {3, 5} uploads rows 3 and 4, and an empty range uploads nothing.
    if (rows.end > rows.begin) {
        glTextureSubImage2D(object.Name(), 0, 0, rows.begin, texture.Width(), rows.end - rows.begin, GL_RGBA,
                            GL_UNSIGNED_BYTE, &texture.Pixels().At(0, rows.begin));
        // The smaller levels are derived from level 0, so they must be made again after each
        // upload.
        if (texture.HasMipmaps())
            glGenerateTextureMipmap(object.Name());
    }
    return object.Name();
}

RenderImage::RenderImage(Vector2Int size, Depth depth, int samples)
    : size(size), color(CreateGlTexture(GL_RGBA8, size, 1, samples))
{
    glNamedFramebufferTexture(framebuffer.Name(), GL_COLOR_ATTACHMENT0, color.Name(), 0);
    if (depth == Depth::WithStencil) {
        // Uses the sample count of the colour texture, because a framebuffer is incomplete when
        // its attachments differ in that.
        depthAndStencil = CreateGlTexture(GL_DEPTH24_STENCIL8, size, 1, samples);
        glNamedFramebufferTexture(framebuffer.Name(), GL_DEPTH_STENCIL_ATTACHMENT, depthAndStencil.Name(), 0);
    }
}

void RenderImage::Target()
{
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer.Name());
    glViewport(0, 0, size.x, size.y);
}

void RenderImage::CopyFrom(const RenderImage& source)
{
    // Both rectangles use this image's size. OpenGL demands equal rectangles when it merges
    // samples, so the source should be as large as this image.
    glBlitNamedFramebuffer(source.FramebufferName(), FramebufferName(), 0, 0, size.x, size.y, 0, 0, size.x, size.y,
                           GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace cw
