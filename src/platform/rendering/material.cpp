/*
 * Holds the settings a surface is drawn with, applies what content wrote about them, and decides
 * which materials can share a draw call. Base colour, emission colour and the emission switch live
 * in plain fields; other values go to a property block and a keyword set, and the setters and
 * getters route each id to the right place.
 */
#include "platform/rendering/material.h"

#include "platform/rendering/shader.h"
#include "platform/rendering/texture.h"
#include "platform/scene/schema.h"

namespace cw {

void Material::Describe(Schema<Material>& schema)
{
    schema.Field("shader", &Material::shader);
    schema.Field("color", &Material::color);
    schema.Field("emissionColor", &Material::emissionColor);
    schema.Field("emissionOff", &Material::emissionOff);
    schema.Field("gloss", &Material::gloss);
    schema.Field("mainTexture", &Material::authoredTexture);
    schema.Field("keywords", &Material::authoredKeywords);
    schema.Field("renderQueue", &Material::renderQueue);
    schema.Field("state", &Material::state);
    schema.AfterDeserialize(&Material::ApplyAuthoredFields);
}

void Material::ApplyAuthoredFields()
{
    // Exact black counts as no glow. The keywords come after this, so an authored EMISSION keyword
    // still turns the glow on, even over emissionOff.
    emits = !emissionOff && emissionColor != Color::Black;
    for (const std::string& keyword : authoredKeywords)
        EnableKeyword(keyword);
    if (authoredTexture)
        SetMainTexture(authoredTexture);
    // A colour with alpha 0.5 turns blending on by itself, but a material authored into another
    // queue keeps its own state.
    if (color.a < 1 && renderQueue == RenderQueue::Opaque)
        MakeTransparent();
}

std::unique_ptr<Material> Material::Copy() const
{
    auto copy = std::make_unique<Material>(shader);
    copy->SetName(Name());
    copy->color = color;
    copy->emissionColor = emissionColor;
    copy->gloss = gloss;
    copy->renderQueue = renderQueue;
    copy->state = state;
    copy->properties = properties;
    copy->keywords = keywords;
    copy->emits = emits;
    return copy;
}

void Material::MakeTransparent()
{
    state.sourceBlend = BlendFactor::SourceAlpha;
    state.destinationBlend = BlendFactor::OneMinusSourceAlpha;
    state.depthWrite = false;
    renderQueue = RenderQueue::Transparent;
}

bool Material::HasProperty(PropertyId id) const
{
    // Without a shader, only the two field colours count as properties.
    return id == ColorId || id == EmissionColorId || (shader && shader->HasProperty(id));
}

Color Material::GetColor(PropertyId id) const
{
    return id == ColorId ? color : id == EmissionColorId ? emissionColor : properties.Get<Color>(id);
}

void Material::SetColor(PropertyId id, Color value)
{
    if (id == ColorId)
        color = value;
    else if (id == EmissionColorId)
        emissionColor = value;
    else
        properties.Set(id, value);
}

void Material::SetMainTexture(Ref<Texture> texture)
{
    properties.Set("mainTexture", texture);
    // The keyword follows the texture, so passing null also selects the untextured variant.
    SetKeyword("TEXTURED", texture != nullptr);
}

void Material::SetKeyword(PropertyId keyword, bool on)
{
    if (keyword == EmissionKeyword)
        emits = on;
    else
        keywords.Set(keyword, on);
}

bool Material::IsKeywordEnabled(PropertyId keyword) const
{
    return keyword == EmissionKeyword ? emits : keywords.Contains(keyword);
}

bool Material::BatchesWith(const Material& other) const
{
    // A material with a property set batches with nothing but itself, even if the other holds
    // equal values.
    return this == &other || (shader == other.shader && renderQueue == other.renderQueue && state == other.state &&
                              keywords == other.keywords && properties.IsEmpty() && other.properties.IsEmpty());
}

}  // namespace cw
