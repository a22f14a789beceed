/*
 * Implements buffer storage with OpenGL's direct state access, so buffers and vertex arrays are
 * changed by name and nothing has to be bound first.
 */
#include "platform/rendering/gl/gl_buffer.h"

namespace cw {

GlBuffer::GlBuffer(size_t size)
{
    // OpenGL has no empty buffers.
    const std::vector<std::byte> zeros(std::max<size_t>(size, 1));
    // The storage's size is fixed from here on; the flag is what permits Write to change its
    // contents later.
    glNamedBufferStorage(object.Name(), std::ssize(zeros), zeros.data(), GL_DYNAMIC_STORAGE_BIT);
}

void GlBuffer::Write(std::span<const std::byte> bytes)
{
    glNamedBufferSubData(object.Name(), 0, std::ssize(bytes), bytes.data());
}

void GlBuffer::Read(std::span<std::byte> bytes) const
{
    glGetNamedBufferSubData(object.Name(), 0, std::ssize(bytes), bytes.data());
}

void GlBuffer::CopyFrom(const BufferStorage& source, size_t size)
{
    // The cast is unchecked, so the source must be a GlBuffer as well.
    glCopyNamedBufferSubData(static_cast<const GlBuffer&>(source).object.Name(), object.Name(), 0, 0,
                             static_cast<GLsizeiptr>(size));
}

void SetVertexAttribute(const GlObject& vertexArray, int location, int binding, int floats, size_t offset)
{
    glEnableVertexArrayAttrib(vertexArray.Name(), location);
    glVertexArrayAttribFormat(vertexArray.Name(), location, floats, GL_FLOAT, GL_FALSE, static_cast<GLuint>(offset));
    glVertexArrayAttribBinding(vertexArray.Name(), location, binding);
}

}  // namespace cw
