/*
 * Creates, moves and deletes OpenGL names and counts the live ones by kind. Each object remembers
 * the number of the context it was made in. ForgetAll moves on to the next number, which empties
 * all older objects at once without touching them.
 */
#include "platform/rendering/gl/gl_object.h"

#include <array>

namespace cw {
namespace {

// Starts at 1 because a default object has context 0 and must read as empty.
int currentContext = 1;
std::array<int, 5> liveCounts{};

}  // namespace

GlObject::GlObject(Kind kind, GLenum textureTarget) : kind(kind), context(currentContext)
{
    switch (kind) {
    case Kind::Buffer:
        glCreateBuffers(1, &name);
        break;
    case Kind::Texture:
        glCreateTextures(textureTarget, 1, &name);
        break;
    case Kind::VertexArray:
        glCreateVertexArrays(1, &name);
        break;
    case Kind::Framebuffer:
        glCreateFramebuffers(1, &name);
        break;
    case Kind::Program:
        name = glCreateProgram();
        break;
    }
    ++liveCounts[static_cast<size_t>(kind)];
}

GlObject& GlObject::operator=(GlObject&& other) noexcept
{
    // The other object takes over the old name and deletes it in its own destructor. A move
    // constructor swaps in an empty one.
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

GlObject::~GlObject()
{
    if (!*this)
        return;
    switch (kind) {
    case Kind::Buffer:
        glDeleteBuffers(1, &name);
        break;
    case Kind::Texture:
        glDeleteTextures(1, &name);
        break;
    case Kind::VertexArray:
        glDeleteVertexArrays(1, &name);
        break;
    case Kind::Framebuffer:
        glDeleteFramebuffers(1, &name);
        break;
    case Kind::Program:
        glDeleteProgram(name);
        break;
    }
    --liveCounts[static_cast<size_t>(kind)];
}

GlObject::operator bool() const
{
    return context == currentContext;
}

int GlObject::LiveCount(Kind kind)
{
    return liveCounts[static_cast<size_t>(kind)];
}

void GlObject::ForgetAll()
{
    ++currentContext;
    liveCounts = {};
}

}  // namespace cw
