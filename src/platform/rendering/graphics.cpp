/*
 * Sets up rendering as a service: registers the asset importers, picks a device and hooks skinning
 * and drawing into the frame loop. The static functions find the installed instance and pass their
 * work on to its device. Overlay sources are kept as plain pointers in the order they were added,
 * and are handed to the device with each frame.
 */
#include "platform/rendering/graphics.h"

#include "platform/assets/asset_library.h"
#include "platform/rendering/compute/compute_shader.h"
#include "platform/rendering/device/headless_device.h"
#include "platform/rendering/gl/gl_device.h"
#include "platform/rendering/primitives.h"
#include "platform/rendering/shader.h"
#include "platform/rendering/skinned_mesh_renderer.h"
#include "platform/rendering/texture.h"

namespace cw {
namespace {

template <class ShaderType>
void AddShaderImporter(AssetLibrary& library, const std::string& extension)
{
    // The importer keeps a reference to the library and uses it whenever a shader is imported, so
    // the library must outlive it.
    library.AddImporter(typeid(ShaderType), "shaders", extension,
                        [&library](const std::string&, const std::string& text) {
                            return std::make_unique<ShaderType>(ExpandShaderIncludes(text, library.Content()));
                        });
}

}  // namespace

Graphics::Graphics(GraphicsBackEnd backEnd)
{
    AssetLibrary& library = AssetLibrary::Get();
    Primitives::AddTo(library);
    AddShaderImporter<Shader>(library, ".glsl");
    AddShaderImporter<ComputeShader>(library, ".comp");
    library.AddImporter(typeid(Texture), "icons", ".svg", Texture::FromSvg);

    // Importers are registered before this, so assets can be loaded headless too. The loop systems
    // stay unset, and no frame is drawn by itself.
    if (backEnd == GraphicsBackEnd::Headless) {
        device = std::make_unique<HeadlessDevice>();
        return;
    }
    device = OpenGlDevice();
    skinning = LoopSystem(Phase::Skinning, SkinnedMeshRenderer::SkinAll);
    drawing = LoopSystem(Phase::Draw, [this] {
        if (drawsEveryFrame && !device->GetDisplay().IsMinimized())
            DrawFrame();
    });
}

// Defined here because the header only declares GraphicsDevice, and a unique_ptr needs the whole
// type to delete it.
Graphics::~Graphics() = default;

bool Graphics::CanDraw()
{
    return Device().CanDraw();
}

void Graphics::DrawFrame()
{
    Device().DrawFrame(Get().overlaySources);
}

Bitmap Graphics::ReadFrame()
{
    return Device().ReadFrame();
}

GraphicsStats Graphics::Stats()
{
    return Device().Stats();
}

void Graphics::AddOverlaySource(OverlaySource& source)
{
    Get().overlaySources.push_back(&source);
}

void Graphics::RemoveOverlaySource(OverlaySource& source)
{
    // Unlike adding, this tolerates that Graphics is already gone, so a source may be removed late
    // during shutdown.
    if (Graphics* graphics = Find())
        std::erase(graphics->overlaySources, &source);
}

void Graphics::Blit(const RenderImage& source, RenderImage& destination, const Material* material)
{
    Device().Blit(source, destination, material);
}

}  // namespace cw
