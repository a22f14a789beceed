/*
 * Draws the camera's picture through a material whose values are copied from the fields at each
 * render. The base class owns the material and does the drawing; a subclass names the shader and
 * may extend FeedMaterial with values of its own. The material is made on enabling, or at Start if
 * there is none yet, and dropped on disabling.
 */
#include "core/effects/retro_screen_effect.h"

#include "platform/rendering/graphics.h"
#include "platform/rendering/material.h"
#include "platform/rendering/shader.h"
#include "platform/scene/schema.h"

namespace cw {

// Defined here and not in the header, which only declares Material: unique_ptr needs the complete
// type to destroy what it holds.
RetroScreenEffectBase::RetroScreenEffectBase() = default;
RetroScreenEffectBase::~RetroScreenEffectBase() = default;

void RetroScreenEffectBase::Describe(Schema<RetroScreenEffectBase>& schema)
{
    schema.Field("paramA", &RetroScreenEffectBase::paramA);
    schema.Field("paramB", &RetroScreenEffectBase::paramB);
    schema.Field("paramC", &RetroScreenEffectBase::paramC);
    schema.Field("paramD", &RetroScreenEffectBase::paramD);
    schema.Field("paramE", &RetroScreenEffectBase::paramE);
    schema.Field("paramF", &RetroScreenEffectBase::paramF);
    schema.Field("paramG", &RetroScreenEffectBase::paramG);
    schema.Field("toggleA", &RetroScreenEffectBase::toggleA);
    schema.Field("toggleB", &RetroScreenEffectBase::toggleB);
    schema.Field("toggleC", &RetroScreenEffectBase::toggleC);
}

// Runs from both OnEnable and Start, so it must keep a material that it finds. If the shader is
// not found the pointer stays null, and the next call tries again.
void RetroScreenEffectBase::EnsureMaterial()
{
    if (material)
        return;
    if (const Ref<Shader> shader = Shader::Find(ShaderName()))
        material = std::make_unique<Material>(shader);
}

void RetroScreenEffectBase::OnDisable()
{
    material.reset();
}

void RetroScreenEffectBase::OnRenderImage(const RenderImage& source, RenderImage& destination)
{
    // FeedMaterial uses the pointer without a check, so it may only run when there is a material.
    if (material)
        FeedMaterial();
    Graphics::Blit(source, destination, material.get());
}

void RetroScreenEffectBase::FeedMaterial()
{
    material->SetFloat("colorBits", paramA);
    material->SetFloat("signalStrength", paramB);
    material->SetFloat("virtualWidth", paramC);
    material->SetFloat("virtualHeight", paramD);
    material->SetFloat("scanlineDepth", paramE);
    material->SetFloat("vignetteDepth", paramF);
    material->SetFloat("jitter", paramG);
    // The switches go to the shader as floats, 1 for on and 0 for off.
    material->SetFloat("pixelate", toggleA ? 1 : 0);
    material->SetFloat("dither", toggleB ? 1 : 0);
    material->SetFloat("scanlines", toggleC ? 1 : 0);
}

void RetroScreenEffect::Describe(Schema<RetroScreenEffect>& schema)
{
    schema.Field("tint", &RetroScreenEffect::tint);
}

void RetroScreenEffect::FeedMaterial()
{
    // The override replaces the base method, so without this call the shared values would never
    // reach this shader.
    RetroScreenEffectBase::FeedMaterial();
    material->SetColor("tint", tint);
}

void RetroScreenEffectLite::Describe(Schema<RetroScreenEffectLite>& schema)
{
    schema.Action("SetToggleA", &RetroScreenEffectLite::SetToggleA);
    schema.Action("SetToggleB", &RetroScreenEffectLite::SetToggleB);
    schema.Action("SetToggleC", &RetroScreenEffectLite::SetToggleC);
}

}  // namespace cw
