#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <vector>

namespace cw {

/// The bytes of a GraphicsBuffer, wherever the device keeps them. Ranges have been checked.
class BufferStorage {
public:
    virtual ~BufferStorage() = default;
    virtual void Write(std::span<const std::byte> bytes) = 0;
    virtual void Read(std::span<std::byte> bytes) const = 0;
    /// `source` belongs to the same device.
    virtual void CopyFrom(const BufferStorage& source, size_t size) = 0;
};

/// An array in graphics memory, filled with zeros at first. Any buffer can be drawn from, copied and bound to a compute
/// shader. Headless it is plain memory. Transfers start at the first byte and throw when they would pass the last.
class GraphicsBuffer {
public:
    /// `stride` is the size of an element in bytes.
    GraphicsBuffer(int count, int stride);

    int Count() const { return count; }
    int Stride() const { return stride; }
    size_t ByteSize() const { return static_cast<size_t>(count) * static_cast<size_t>(stride); }

    void SetBytes(std::span<const std::byte> bytes);
    template <class T>
    void SetData(const std::vector<T>& elements)
    {
        SetBytes(std::as_bytes(std::span(elements)));
    }
    /// Waits for all graphics work that writes the buffer.
    std::vector<std::byte> ReadBytes() const;
    /// Copies the whole of `source` without leaving graphics memory.
    void CopyFrom(const GraphicsBuffer& source);

    const BufferStorage& Storage() const { return *storage; }

private:
    int count;
    int stride;
    std::unique_ptr<BufferStorage> storage;

    void RequireRoomFor(size_t size) const;
};

/// A buffer lives for as long as a mesh, a component or a recorded command holds it.
using SharedBuffer = std::shared_ptr<GraphicsBuffer>;

}  // namespace cw
