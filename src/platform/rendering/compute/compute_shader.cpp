/*
 * Finds the kernels declared in a shader's text, keeps the buffers bound to them and hands
 * dispatches to the graphics device. A kernel's index is the place of its line among the kernel
 * lines.
 */
#include "platform/rendering/compute/compute_shader.h"

#include "platform/rendering/device/graphics_device.h"
#include "platform/scene/log.h"
#include "platform/scene/node.h"

#include <sstream>

namespace cw {

ComputeShader::ComputeShader(std::string text) : source(std::move(text))
{
    constexpr std::string_view kernelLine = "#pragma kernel ";
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with(kernelLine))
            continue;
        Kernel& kernel = kernels.emplace_back();
        std::istringstream words(line.substr(kernelLine.size()));
        // Extraction also fails when a word is missing or the size is no number.
        if (!(words >> kernel.name >> kernel.groupSize) || kernel.groupSize < 1)
            throw DataError(Format("Expected a name and a group size in \"{}\"", line));
    }
}

void ComputeShader::SetBuffer(int kernel, PropertyId id, const SharedBuffer& buffer)
{
    std::vector<BoundBuffer>& buffers = kernels.at(kernel).buffers;
    // Binding an id again replaces the old buffer, so an id occurs at most once per kernel.
    std::erase_if(buffers, [&](const BoundBuffer& bound) { return bound.id == id; });
    buffers.push_back({id, buffer});
}

void ComputeShader::Dispatch(int kernel, int groups) const
{
    // Zero groups is a valid request for no work and never reaches the device.
    if (groups > 0)
        Graphics::Device().Dispatch(*this, kernel, groups);
}

}  // namespace cw
