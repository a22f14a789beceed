#pragma once

#include "platform/rendering/graphics_device.h"

namespace cw {

/// Opens the window. Throws GraphicsUnavailable.
std::unique_ptr<GraphicsDevice> OpenGlDevice();

}  // namespace cw
