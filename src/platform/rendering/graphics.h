#pragma once

#include "platform/rendering/bitmap.h"
#include "platform/scene/loop_system.h"
#include "platform/scene/service.h"

namespace cw {

class GraphicsDevice;
class Material;
class OverlaySource;
class RenderImage;

enum class GraphicsBackEnd { Headless, OpenGl };

/// There is no display or no OpenGL 4.5. The message is one sentence for the player.
class GraphicsUnavailable : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct GraphicsStats {
    int drawCalls = 0;   ///< In the last frame drawn.
    int triangles = 0;   ///< Of meshes in the last frame drawn, shadows included.
    int dispatches = 0;  ///< Of compute shaders, so far.
    int liveBuffers = 0;
    int liveTextures = 0;
};

/// Owns the window and draws each frame. Install it after the AssetLibrary, to which it adds the built-in meshes, the
/// shaders and the icons. Whatever the graphics driver complains of is logged as an error.
class Graphics final : public Service<Graphics> {
public:
    /// Throws GraphicsUnavailable.
    explicit Graphics(GraphicsBackEnd backEnd);
    ~Graphics();

    /// False when headless.
    static bool CanDraw();
    static bool SupportsComputeShaders() { return CanDraw(); }

    /// Off, frames are drawn only by DrawFrame. That saves a long run whose last picture alone matters.
    static void SetDrawsEveryFrame(bool on) { Get().drawsEveryFrame = on; }
    static void DrawFrame();
    /// The last frame drawn; empty when there is none.
    static Bitmap ReadFrame();
    static GraphicsStats Stats();

    /// The source must be removed before it is destroyed.
    static void AddOverlaySource(OverlaySource& source);
    static void RemoveOverlaySource(OverlaySource& source);

    /// Copies a picture, through the material's shader if one is given, which reads it as `sourceImage`.
    static void Blit(const RenderImage& source, RenderImage& destination, const Material* material = nullptr);

    /// For this folder only.
    static GraphicsDevice& Device() { return *Get().device; }

private:
    std::unique_ptr<GraphicsDevice> device;
    std::vector<OverlaySource*> overlaySources;
    bool drawsEveryFrame = true;
    LoopSystem skinning;
    LoopSystem drawing;
};

}  // namespace cw
