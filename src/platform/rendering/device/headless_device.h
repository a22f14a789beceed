#pragma once

#include "platform/rendering/device/graphics_device.h"

namespace cw {

/// Draws and computes nothing. Its buffers are plain memory, so meshes behave as they do with a window.
class HeadlessDevice final : public GraphicsDevice {
public:
    bool CanDraw() const override { return false; }
    Display& GetDisplay() override { return display; }
    std::unique_ptr<BufferStorage> CreateBuffer(size_t size) override;
    void Dispatch(const ComputeShader&, int, int) override {}
    void DrawFrame(std::span<OverlaySource* const>) override {}
    void Blit(const RenderImage&, RenderImage&, const Material*) override {}
    Bitmap ReadFrame() override { return {}; }
    GraphicsStats Stats() const override { return {}; }

private:
    Display display;
};

}  // namespace cw
