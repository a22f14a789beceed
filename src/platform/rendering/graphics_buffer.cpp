/*
 * Checks sizes and leaves the transfers to the storage that the current device creates. Graphics
 * must therefore be installed before a buffer is made.
 */
#include "platform/rendering/graphics_buffer.h"

#include "platform/rendering/device/graphics_device.h"
#include "platform/rendering/graphics.h"
#include "platform/scene/log.h"

namespace cw {

// Negative arguments count as zero. ByteSize reads both members, so `storage` must stay declared
// after them.
GraphicsBuffer::GraphicsBuffer(int count, int stride)
    : count(std::max(count, 0)), stride(std::max(stride, 0)), storage(Graphics::Device().CreateBuffer(ByteSize()))
{}

void GraphicsBuffer::SetBytes(std::span<const std::byte> bytes)
{
    RequireRoomFor(bytes.size());
    storage->Write(bytes);
}

std::vector<std::byte> GraphicsBuffer::ReadBytes() const
{
    std::vector<std::byte> bytes(ByteSize());
    storage->Read(bytes);
    return bytes;
}

void GraphicsBuffer::CopyFrom(const GraphicsBuffer& source)
{
    RequireRoomFor(source.ByteSize());
    storage->CopyFrom(*source.storage, source.ByteSize());
}

void GraphicsBuffer::RequireRoomFor(size_t size) const
{
    // An exact fit is allowed: 10 elements of 12 bytes take up to 120 bytes.
    if (size > ByteSize())
        throw std::out_of_range(Format("{} bytes do not fit in a graphics buffer of {}", size, ByteSize()));
}

}  // namespace cw
