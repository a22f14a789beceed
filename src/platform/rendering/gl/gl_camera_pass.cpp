/*
 * Turns one camera's view into draw calls. Draw fills the view uniforms and the draw list first,
 * because the shadow pass, the surfaces and the overlays all read them. Whether there are shadows
 * is held in the uniforms alone, and decides about the casters, the shadow pass and the shader
 * variants together. Surfaces choose their program by material and lighting, while transparent
 * batches and world overlays are merged by distance.
 */
#include "platform/rendering/gl/gl_camera_pass.h"

#include "platform/rendering/camera.h"
#include "platform/rendering/gl/gl_program.h"
#include "platform/rendering/gl/gl_state.h"
#include "platform/rendering/gl/gl_texture.h"
#include "platform/rendering/shader.h"

namespace cw {
namespace {

/// As the shaders in content/shaders/include declare them.
constexpr int ViewBinding = 0;
constexpr int ShadowMapUnit = 7;
/// Each count of lamps is a shader variant to compile, so counts are rounded up to a multiple of this.
constexpr int LampsPerVariant = 4;

void ClearFor(const Camera& camera)
{
    // An earlier draw may have left depth writes off, and glClear obeys the write masks.
    ApplyRenderState({});
    const Color color = camera.backgroundColor;
    glClearColor(color.r, color.g, color.b, 1);
    // The colour stays as it is for a sky, which is painted later, and for Previous, which draws
    // over the picture that is there.
    const GLbitfield colorBit = camera.background == CameraBackground::Color ? GL_COLOR_BUFFER_BIT : 0;
    glClear(colorBit | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

}  // namespace

GlCameraPass::GlCameraPass(GlPainter& painter, GlQuality quality)
    : painter(painter),
      quality(quality),
      shadowMap(CreateGlTexture(GL_DEPTH_COMPONENT16, {quality.shadowMapSize, quality.shadowMapSize}))
{
    // Makes a shadow sampler return the result of a depth comparison instead of the depth.
    glTextureParameteri(shadowMap.Name(), GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glNamedFramebufferTexture(shadowFramebuffer.Name(), GL_DEPTH_ATTACHMENT, shadowMap.Name(), 0);
    glNamedFramebufferDrawBuffer(shadowFramebuffer.Name(), GL_NONE);
    // GlProgram hands out texture units from 0 upwards, so a program has units 0 to 6 before it
    // reaches this one.
    glBindTextureUnit(ShadowMapUnit, shadowMap.Name());
}

void GlCameraPass::Draw(const Camera& camera, std::span<const Overlay* const> overlays, RenderImage& target)
{
    ViewUniforms view(camera, quality.shadowMapSize);
    // Has to precede the upload, so that the shaders and the code below agree that there are no
    // shadows.
    if (camera.background == CameraBackground::Previous)
        view.DropShadows();
    viewBuffer.Fill(std::span<const ViewUniforms>(&view, 1));
    glBindBufferBase(GL_UNIFORM_BUFFER, ViewBinding, viewBuffer.Name());
    list.Build(camera, view.HasShadows() ? std::optional(view.shadowProjection) : std::nullopt);
    // Batches name their instances by position in this buffer, so it is filled before the first
    // draw, that of the shadow map included.
    painter.SetInstances(list.instances);

    // Binds a framebuffer and viewport of its own, so it must be done before the target is set.
    if (view.HasShadows())
        DrawShadowMap();
    target.Target();
    ClearFor(camera);
    for (const DrawBatch& batch : list.opaque)
        DrawSurfaces(batch, view);
    if (camera.background == CameraBackground::Sky)
        DrawSky();
    DrawTransparent(camera, view, overlays);
}

void GlCameraPass::DrawShadowMap()
{
    glBindFramebuffer(GL_FRAMEBUFFER, shadowFramebuffer.Name());
    glViewport(0, 0, quality.shadowMapSize, quality.shadowMapSize);
    ApplyRenderState({});
    glClear(GL_DEPTH_BUFFER_BIT);

    GlProgram& program = GlProgram::Of(RequiredShader("internal/shadow"), {});
    if (!program)
        return;
    program.Use();
    glEnable(GL_POLYGON_OFFSET_FILL);
    // Pushes the stored depths away from the light, more so on slopes, so that lit faces do not
    // shadow themselves.
    glPolygonOffset(1, 4);
    for (const DrawBatch& batch : list.shadowCasters)
        painter.DrawMeshes(batch);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

void GlCameraPass::DrawSky()
{
    GlProgram& program = GlProgram::Of(RequiredShader("internal/sky"), {});
    if (!program)
        return;
    program.Use();
    ApplyRenderState({.depthWrite = false, .cull = CullMode::Off});
    painter.DrawFullScreen();
}

void GlCameraPass::DrawSurfaces(const DrawBatch& batch, const ViewUniforms& view)
{
    const Material& material = *batch.style.material;
    const Shader& shader = material.shader ? *material.shader : RequiredShader("lit");
    // Unlit shaders get no defines, which spares them a variant for each lighting.
    const std::string lighting = shader.IsLit() ? LightingDefines(view, batch.style.receivesShadows) : "";
    GlProgram& program = GlProgram::Of(shader, material.VariantKeywords(), lighting);
    if (!program)
        return;

    program.Use();
    program.SetAll(material.Properties());
    // Set last, so that an override replaces the material's value of the same name.
    if (batch.style.overrides)
        program.SetAll(*batch.style.overrides);
    ApplyRenderState(material.state);
    painter.DrawMeshes(batch);
}

void GlCameraPass::DrawTransparent(const Camera& camera, const ViewUniforms& view,
                                   std::span<const Overlay* const> overlays)
{
    std::vector<std::pair<float, const Overlay*>> nearToFar;
    for (const Overlay* overlay : overlays)
        if (overlay->space == Overlay::Space::World && camera.cullingMask.Contains(overlay->layer))
            nearToFar.emplace_back((overlay->localToWorld.columns[3] - view.cameraPosition).Xyz().Magnitude(), overlay);
    // Entries are taken from the back. Reversing before a stable sort therefore draws overlays at
    // equal distance in their given order.
    std::ranges::reverse(nearToFar);
    std::ranges::stable_sort(nearToFar, {}, [](const auto& entry) { return entry.first; });

    const auto drawOverlaysFrom = [&](float distance) {
        for (; !nearToFar.empty() && !(nearToFar.back().first < distance); nearToFar.pop_back())
            painter.DrawOverlay(*nearToFar.back().second, view.viewProjection * nearToFar.back().second->localToWorld);
    };
    for (const DrawBatch& batch : list.transparent) {
        // With overlays at 12 and 5 and a batch at 8, the one at 12 is drawn, then the batch, and
        // the one at 5 after the loop. This relies on batches that come far to near. A queue
        // beyond Transparent is drawn over all overlays, so 0 flushes those that are left.
        drawOverlaysFrom(batch.style.material->renderQueue > RenderQueue::Transparent ? 0 : batch.distance);
        DrawSurfaces(batch, view);
    }
    drawOverlaysFrom(0);
}

std::string GlCameraPass::LightingDefines(const ViewUniforms& view, bool receivesShadows) const
{
    std::string defines;
    if (receivesShadows && view.HasShadows())
        defines = quality.softShadows ? "#define SHADOWS\n#define SOFT_SHADOWS\n" : "#define SHADOWS\n";
    // Five lamps give (5 + 3) / 4 * 4 = 8, and four stay four. Without lamps there is no define at
    // all.
    if (const int lamps = view.PointLightCount())
        defines +=
            Format("#define POINT_LIGHTS {}\n", (lamps + LampsPerVariant - 1) / LampsPerVariant * LampsPerVariant);
    return defines;
}

}  // namespace cw
