/*
 * Backs graphics buffers with ordinary memory, so that code which writes, reads and copies them
 * works without a window.
 */
#include "platform/rendering/device/headless_device.h"

namespace cw {
namespace {

class MemoryStorage final : public BufferStorage {
public:
    explicit MemoryStorage(size_t size) : memory(size) {}

    // Lengths are not checked here: the bytes must fit in the memory.
    void Write(std::span<const std::byte> bytes) override { std::ranges::copy(bytes, memory.begin()); }
    void Read(std::span<std::byte> bytes) const override { std::copy_n(memory.begin(), bytes.size(), bytes.begin()); }
    // Goes through the source's Read, so it needs no knowledge of the source's type.
    void CopyFrom(const BufferStorage& source, size_t size) override { source.Read(std::span(memory).first(size)); }

private:
    std::vector<std::byte> memory;
};

}  // namespace

std::unique_ptr<BufferStorage> HeadlessDevice::CreateBuffer(size_t size)
{
    return std::make_unique<MemoryStorage>(size);
}

}  // namespace cw
