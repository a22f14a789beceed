#pragma once

#include "platform/rendering/device/device_cache.h"
#include "platform/rendering/graphics_buffer.h"
#include "platform/rendering/keyword_set.h"
#include "platform/rendering/property_block.h"

namespace cw {

/// GLSL that runs over buffers: content/shaders/lattice.comp is the compute shader "lattice".
///
/// Each line `#pragma kernel Name 64` declares the next kernel: the function `void Name(int thread)`, run in
/// one-dimensional groups of that size. Uniforms and buffer blocks are set by name and keep their values.
class ComputeShader final : public Asset {
public:
    struct BoundBuffer {
        PropertyId id;
        std::weak_ptr<GraphicsBuffer> buffer;  ///< Being bound keeps no buffer alive.
    };
    struct Kernel {
        std::string name;
        int groupSize = 1;
        std::vector<BoundBuffer> buffers;
    };

    KeywordSet keywords;
    PropertyBlock properties;  ///< Shared by all kernels.
    DeviceCache deviceCache;

    /// `source` has its includes expanded. Throws a DataError for a malformed kernel line.
    explicit ComputeShader(std::string source);

    const std::string& Source() const { return source; }
    /// Operations that take a kernel's index throw when there is no such kernel.
    const Kernel& GetKernel(int kernel) const { return kernels.at(kernel); }
    int ThreadGroupSize(int kernel) const { return GetKernel(kernel).groupSize; }
    void SetBuffer(int kernel, PropertyId id, const SharedBuffer& buffer);
    /// Later commands see what it writes. Headless it does nothing.
    void Dispatch(int kernel, int groups) const;

private:
    std::string source;
    std::vector<Kernel> kernels;
};

}  // namespace cw
