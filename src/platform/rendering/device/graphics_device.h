#pragma once

#include "platform/rendering/device/display.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/graphics_buffer.h"

namespace cw {

class ComputeShader;

/// All that differs between running with a window and without. Graphics documents the operations.
class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;

    virtual bool CanDraw() const = 0;
    virtual Display& GetDisplay() = 0;
    virtual std::unique_ptr<BufferStorage> CreateBuffer(size_t size) = 0;
    virtual void Dispatch(const ComputeShader& shader, int kernel, int groups) = 0;
    virtual void DrawFrame(std::span<OverlaySource* const> overlaySources) = 0;
    virtual void Blit(const RenderImage& source, RenderImage& destination, const Material* material) = 0;
    virtual Bitmap ReadFrame() = 0;
    virtual GraphicsStats Stats() const = 0;
};

}  // namespace cw
