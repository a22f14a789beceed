#pragma once

#include "platform/rendering/gl/gl_object.h"
#include "platform/rendering/graphics_buffer.h"

namespace cw {

class GlBuffer final : public BufferStorage {
public:
    explicit GlBuffer(size_t size);
    static GLuint NameOf(const GraphicsBuffer& buffer)
    {
        return static_cast<const GlBuffer&>(buffer.Storage()).object.Name();
    }

    void Write(std::span<const std::byte> bytes) override;
    void Read(std::span<std::byte> bytes) const override;
    void CopyFrom(const BufferStorage& source, size_t size) override;

private:
    GlObject object{GlObject::Kind::Buffer};
};

/// A buffer that is filled anew for each use, without waiting for the draw calls that read what it held.
class GlStreamBuffer {
public:
    template <class T>
    void Fill(std::span<const T> elements)
    {
        glNamedBufferData(Name(), static_cast<GLsizeiptr>(elements.size_bytes()), elements.data(), GL_STREAM_DRAW);
    }
    GLuint Name() const { return object.Name(); }

private:
    GlObject object{GlObject::Kind::Buffer};
};

/// Feeds a vertex shader's input with `floats` floats from `offset` bytes into the records of a binding.
void SetVertexAttribute(const GlObject& vertexArray, int location, int binding, int floats, size_t offset);

}  // namespace cw
