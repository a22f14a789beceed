#pragma once

#include "platform/rendering/device/graphics_device.h"

namespace cw {

/// Opens the window. Throws GraphicsUnavailable.
std::unique_ptr<GraphicsDevice> OpenGlDevice();

}  // namespace cw
