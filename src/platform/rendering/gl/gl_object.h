#pragma once

#include <epoxy/gl.h>

#include <utility>

namespace cw {

/// Owns one OpenGL name. Assets may outlive the context that drew them, so a name from a context that is gone reads as
/// empty and is not deleted again.
class GlObject {
public:
    enum class Kind { Buffer, Texture, VertexArray, Framebuffer, Program };

    GlObject() = default;
    /// `textureTarget` matters only to textures.
    explicit GlObject(Kind kind, GLenum textureTarget = GL_TEXTURE_2D);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    GLuint Name() const { return name; }
    explicit operator bool() const;

    /// How many objects of a kind exist in the current context.
    static int LiveCount(Kind kind);
    /// To be called when the context is deleted, which takes all its objects with it.
    static void ForgetAll();

private:
    Kind kind = Kind::Buffer;
    GLuint name = 0;
    int context = 0;
};

}  // namespace cw
