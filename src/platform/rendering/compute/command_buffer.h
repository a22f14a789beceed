#pragma once

#include "platform/rendering/compute/compute_shader.h"

#include <functional>

namespace cw {

/// Graphics work that is recorded now and run later, in order. Values and data are taken when a command is recorded;
/// buffers are held until Clear.
class CommandBuffer {
public:
    std::string name;  ///< Says in the log whose commands failed.

    void SetKeyword(Ref<ComputeShader> shader, PropertyId keyword, bool on);
    void SetValue(Ref<ComputeShader> shader, PropertyId id, PropertyBlock::Value value);
    void SetBuffer(Ref<ComputeShader> shader, int kernel, PropertyId id, const SharedBuffer& buffer);
    void Dispatch(Ref<ComputeShader> shader, int kernel, int groups);
    void CopyBuffer(const SharedBuffer& source, const SharedBuffer& destination);
    void SetBufferData(const SharedBuffer& buffer, std::span<const std::byte> bytes);

    /// Runs the commands and keeps them. One that fails is logged, and the rest are not run.
    void Execute() const;
    void Clear() { commands.clear(); }

private:
    std::vector<std::function<void()>> commands;
};

}  // namespace cw
