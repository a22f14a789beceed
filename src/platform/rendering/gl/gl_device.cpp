/*
 * Runs a frame from the cameras to the window, and compute dispatches besides. All cameras draw
 * into one multisampled image, which is resolved or smoothed into `current`; image effects then
 * pass it to and fro with `spare`, and screen overlays go on top before it is presented. `current`
 * holds the latest finished picture between these steps, which is also what ReadFrame returns.
 * Programs that fail to build are skipped or replaced by a plain copy, so a broken shader does not
 * stop the frame.
 */
#include "platform/rendering/gl/gl_device.h"

#include "platform/rendering/camera.h"
#include "platform/rendering/compute/compute_shader.h"
#include "platform/rendering/gl/gl_camera_pass.h"
#include "platform/rendering/gl/gl_program.h"
#include "platform/rendering/gl/gl_state.h"
#include "platform/rendering/gl/gl_texture.h"
#include "platform/rendering/gl/gl_window.h"
#include "platform/rendering/image_effect.h"
#include "platform/rendering/shader.h"

namespace cw {
namespace {

void GLAPIENTRY LogDriverError(GLenum source, GLenum type, GLuint, GLenum, GLsizei, const GLchar* message, const void*)
{
    // GlProgram reports the compiler's errors itself, with the shader's name.
    if (type == GL_DEBUG_TYPE_ERROR && source != GL_DEBUG_SOURCE_SHADER_COMPILER)
        Log::Error("OpenGL: {}", message);
}

// For 800 by 600 pixels, x is scaled by 2 / 800 and moved by -1: pixel 0 lands on -1, 400 on 0 and
// 800 on 1.
Matrix4x4 PixelsToClip(Vector2Int size)
{
    return Matrix4x4::TRS({-1, -1, 0}, {}, {2 / static_cast<float>(size.x), 2 / static_cast<float>(size.y), 1});
}

/// The cameras draw into `scene`. From there the picture goes back and forth between the other two.
struct FrameImages {
    // Only the scene needs depth and samples, as the other two are just painted over as a whole.
    RenderImage scene, current, spare;

    FrameImages(Vector2Int size, int samples)
        : scene(size, RenderImage::Depth::WithStencil, samples),
          current(size, RenderImage::Depth::No),
          spare(size, RenderImage::Depth::No)
    {}
};

class GlDevice final : public GraphicsDevice {
public:
    GlDevice()
    {
        glEnable(GL_DEBUG_OUTPUT);
        // The callback then runs inside the call that caused the message, so a breakpoint in it
        // shows the culprit.
        glEnable(GL_DEBUG_OUTPUT_SYNCHRONOUS);
        glDebugMessageCallback(LogDriverError, nullptr);
    }

    bool CanDraw() const override { return true; }
    Display& GetDisplay() override { return window; }
    std::unique_ptr<BufferStorage> CreateBuffer(size_t size) override { return std::make_unique<GlBuffer>(size); }
    void Dispatch(const ComputeShader& shader, int kernel, int groups) override;
    void DrawFrame(std::span<OverlaySource* const> overlaySources) override;
    void Blit(const RenderImage& source, RenderImage& destination, const Material* material) override;
    Bitmap ReadFrame() override;
    GraphicsStats Stats() const override;

private:
    /// First, so that its context outlives the other members.
    GlWindow window{"Critterworks"};
    // Members are built in this order: the camera pass takes the painter and the quality, so both
    // must stand before it.
    GlQuality quality = GlQuality::Detect();
    GlPainter painter;
    GlCameraPass cameraPass{painter, quality};
    Material edgeSmoothing{RequiredShader("internal/smooth_edges")};
    std::optional<FrameImages> images;
    std::vector<const Overlay*> overlays;
    int dispatches = 0;

    void DrawCameras(const std::vector<Ref<Camera>>& cameras);
    void ApplyEffects(const Camera& camera);
};

void GlDevice::Dispatch(const ComputeShader& shader, int kernel, int groups)
{
    GlProgram& program = GlProgram::Of(shader, kernel);
    if (!program)
        return;
    program.Use();
    program.SetAll(shader.properties);
    // Whatever an earlier dispatch left bound must be out of this one's reach.
    glBindBuffersBase(GL_SHADER_STORAGE_BUFFER, 0, program.BufferBlockCount(), nullptr);
    // A buffer that has been freed, or that the program does not use, is passed over, and its
    // binding stays empty. The lock keeps the buffer alive only while it is being bound.
    for (const auto& [block, weakBuffer] : shader.GetKernel(kernel).buffers)
        if (const SharedBuffer buffer = weakBuffer.lock(); buffer && program.BufferBinding(block) >= 0)
            glBindBufferBase(GL_SHADER_STORAGE_BUFFER, program.BufferBinding(block), GlBuffer::NameOf(*buffer));

    glDispatchCompute(groups, 1, 1);
    // Makes the shader's writes visible to later dispatches, to vertex fetching and to buffer
    // reads and copies.
    glMemoryBarrier(GL_SHADER_STORAGE_BARRIER_BIT | GL_VERTEX_ATTRIB_ARRAY_BARRIER_BIT | GL_BUFFER_UPDATE_BARRIER_BIT);
    // Unlike the painter's counts, this one is not reset with each frame.
    ++dispatches;
}

void GlDevice::DrawFrame(std::span<OverlaySource* const> overlaySources)
{
    const Vector2Int size = window.Size();
    // The images are made with the first frame and again whenever the window's size changes.
    if (!images || images->scene.Size() != size)
        images.emplace(size, quality.samples);
    painter.drawCalls = painter.triangles = 0;
    overlays.clear();
    // The list holds bare pointers, so the sources must keep their overlays alive until the frame
    // is drawn.
    for (OverlaySource* source : overlaySources)
        source->CollectOverlays(overlays);

    const std::vector<Ref<Camera>> cameras = Camera::DrawOrder();
    DrawCameras(cameras);
    // Effects start when all cameras have drawn, so each works on the combined picture. They run
    // arbitrary code, hence the fresh check of every camera.
    for (const Ref<Camera>& camera : cameras)
        if (camera)
            ApplyEffects(*camera);

    // Drawn after the effects, which therefore leave the screen overlays untouched.
    images->current.Target();
    for (const Overlay* overlay : overlays)
        if (overlay->space == Overlay::Space::Screen)
            painter.DrawOverlay(*overlay, PixelsToClip(size));
    window.Present(images->current.FramebufferName(), size);
}

void GlDevice::DrawCameras(const std::vector<Ref<Camera>>& cameras)
{
    if (cameras.empty()) {
        // Null data clears to zeros, so the last picture does not linger when no camera is left.
        glClearTexImage(images->current.TextureName(), 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        return;
    }
    for (const Ref<Camera>& camera : cameras)
        cameraPass.Draw(*camera, overlays, images->scene);
    // Several samples are resolved by a plain copy; a single one leaves jagged edges for the
    // material to smooth.
    Blit(images->scene, images->current, quality.samples > 1 ? nullptr : &edgeSmoothing);
}

void GlDevice::ApplyEffects(const Camera& camera)
{
    for (const Ref<ImageEffect>& effect : camera.GetComponents<ImageEffect>()) {
        const auto render = [&] { effect->OnRenderImage(images->current, images->spare); };
        // Images change places only after an effect succeeds. One that is disabled or fails leaves
        // `current` as the picture, and the next effect starts from there.
        if (effect && effect->IsActiveAndEnabled() && Guarded(effect.Get(), "OnRenderImage", render))
            std::swap(images->current, images->spare);
    }
}

void GlDevice::Blit(const RenderImage& source, RenderImage& destination, const Material* material)
{
    static const PropertyId sourceImage{"sourceImage"};
    ApplyRenderState({.depthTest = CompareFunction::Always, .depthWrite = false, .cull = CullMode::Off});
    GlProgram* program =
        material && material->shader ? &GlProgram::Of(*material->shader, material->VariantKeywords()) : nullptr;
    // Having no material, no shader or no working program all end in a copy, so the destination is
    // filled in any case.
    if (!program || !*program) {
        destination.CopyFrom(source);
        return;
    }
    destination.Target();
    program->Use();
    // Has to follow Use, which starts the count of texture units afresh.
    program->SetTexture(sourceImage, source.TextureName());
    program->SetAll(material->Properties());
    painter.DrawFullScreen();
}

Bitmap GlDevice::ReadFrame()
{
    if (!images)
        return {};
    const Vector2Int size = images->current.Size();
    Bitmap frame{size.x, size.y, std::vector<Pixel>(static_cast<size_t>(size.x) * size.y)};
    glGetTextureImage(images->current.TextureName(), 0, GL_RGBA, GL_UNSIGNED_BYTE,
                      static_cast<GLsizei>(frame.pixels.size() * sizeof(Pixel)), frame.pixels.data());
    // Overlays lower the alpha beneath them for the edge filter, so it says nothing about opacity
    // here.
    for (Pixel& pixel : frame.pixels)
        pixel.a = 255;
    return frame;
}

GraphicsStats GlDevice::Stats() const
{
    // The live buffers include the stream buffers of the painter and the camera pass, not just
    // those from CreateBuffer.
    return {.drawCalls = painter.drawCalls,
            .triangles = painter.triangles,
            .dispatches = dispatches,
            .liveBuffers = GlObject::LiveCount(GlObject::Kind::Buffer),
            .liveTextures = GlObject::LiveCount(GlObject::Kind::Texture)};
}

}  // namespace

std::unique_ptr<GraphicsDevice> OpenGlDevice()
{
    return std::make_unique<GlDevice>();
}

}  // namespace cw
