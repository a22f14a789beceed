#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// A picture in graphics memory, the size of the window. Only Graphics::Blit can use it.
class RenderImage;

/// A component beside a Camera that reworks its picture.
class ImageEffect : public Behaviour {
public:
    /// Must fill `destination`, through Graphics::Blit. Never called headless.
    virtual void OnRenderImage(const RenderImage& source, RenderImage& destination) = 0;
};

}  // namespace cw
