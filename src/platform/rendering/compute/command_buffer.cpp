/*
 * Records compute work as closures and replays them in the order they were added. Execute leaves
 * the list as it is, so the same work can run again until Clear.
 */
#include "platform/rendering/compute/command_buffer.h"

#include "platform/scene/guard.h"

namespace cw {

void CommandBuffer::SetKeyword(Ref<ComputeShader> shader, PropertyId keyword, bool on)
{
    commands.emplace_back([=] { shader->keywords.Set(keyword, on); });
}

void CommandBuffer::SetValue(Ref<ComputeShader> shader, PropertyId id, PropertyBlock::Value value)
{
    commands.emplace_back([=] { shader->properties.Set(id, value); });
}

void CommandBuffer::SetBuffer(Ref<ComputeShader> shader, int kernel, PropertyId id, const SharedBuffer& buffer)
{
    // The shader itself holds a bound buffer weakly, so the copy captured here is what keeps it
    // alive for the dispatch.
    commands.emplace_back([=] { shader->SetBuffer(kernel, id, buffer); });
}

void CommandBuffer::Dispatch(Ref<ComputeShader> shader, int kernel, int groups)
{
    commands.emplace_back([=] { shader->Dispatch(kernel, groups); });
}

void CommandBuffer::CopyBuffer(const SharedBuffer& source, const SharedBuffer& destination)
{
    commands.emplace_back([=] { destination->CopyFrom(*source); });
}

void CommandBuffer::SetBufferData(const SharedBuffer& buffer, std::span<const std::byte> bytes)
{
    // A span owns nothing, so the bytes are copied in case the caller's memory is gone by then.
    commands.emplace_back([buffer, data = std::vector(bytes.begin(), bytes.end())] { buffer->SetBytes(data); });
}

void CommandBuffer::Execute() const
{
    // One guard spans the whole loop, so a failure skips later commands but does not undo earlier
    // ones.
    Guarded(nullptr, name, [&] {
        for (const auto& command : commands)
            command();
    });
}

}  // namespace cw
