/*
 * Keeps one placed piece's cell, turn and look. The look is made of tintColor, shade and
 * materialKey: the setters change these, and ApplyTint works out the visible colour and hands it
 * to the renderer. tintColor itself is never darkened, so shade can go down again without loss and
 * painting twice gives the same result.
 */
#include "economy/building/placed_object.h"

#include "core/save/save_attributes.h"
#include "economy/building/placeable_definition.h"
#include "platform/assets/resources.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/schema.h"

namespace cw {

void PlacedObject::Describe(Schema<PlacedObject>& schema)
{
    using Self = PlacedObject;
    schema.Field("definition", &Self::definition);
    schema.Field("targetRenderer", &Self::targetRenderer);
    schema.Field("maxDarken", &Self::maxDarken);
    schema.Field("model", &Self::model);
    schema.Field("cell", &Self::cell, SaveFieldAttribute{});
    schema.Field("rotationSteps", &Self::rotationSteps, SaveFieldAttribute{});
    // The callback strings match action names registered below, so renaming an action means
    // changing both places.
    schema.Field("tintColor", &Self::tintColor, SaveFieldAttribute{}, SaveCallbackAttribute{"ApplyTint"});
    schema.Field("shade", &Self::shade, SaveFieldAttribute{}, SaveCallbackAttribute{"ApplyTint"});
    schema.Field("materialKey", &Self::materialKey, SaveFieldAttribute{}, SaveCallbackAttribute{"RestoreMaterial"});
    schema.Action("ApplyTint", &Self::ApplyTint);
    schema.Action("SetColor", &Self::SetColor);
    schema.Action("SetMaterial", &Self::SetMaterial);
    schema.Action("ResetTint", &Self::ResetTint);
    schema.Action("SetShade", &Self::SetShade);
    schema.Action("AddShade", &Self::AddShade);
    schema.Action("ReduceShade", &Self::ReduceShade);
    schema.Action("ClearShade", &Self::ClearShade);
    schema.Action("RestoreMaterial", &Self::RestoreMaterial);
}

Color PlacedObject::ColorOf(const Material& material)
{
    // The primary property wins when a material has both; material.color serves one that has
    // neither.
    for (const PropertyId id : {primaryColorId, secondaryColorId})
        if (material.HasProperty(id))
            return material.GetColor(id);
    return material.color;
}

void PlacedObject::Init(Ref<PlaceableDefinition> placed, Vector3Int atCell, int quarterTurns, Vector3 normal)
{
    definition = placed;
    cell = atCell;
    rotationSteps = quarterTurns;
    surfaceNormal = normal;
    // Worked out from the same normal that is stored, so that the two agree.
    surfaceKind = GridMath::SurfaceKindOf(normal);
    EnsureTint();
}

std::string PlacedObject::GetDisplayName() const
{
    return definition ? definition->DisplayName() : "Piece";
}

PlacedObjectInfo PlacedObject::GetInfo() const
{
    return {GetDisplayName(), cell, rotationSteps, surfaceNormal, transform->Rotation(), tintColor, shade, materialKey};
}

void PlacedObject::ApplyTint()
{
    if (!targetRenderer)
        return;
    // With maxDarken 0.4 and shade 0.5 the tint is multiplied by 0.8; shade 0 leaves it unchanged.
    // Alpha is taken from tintColor again, so shading does not alter transparency.
    const Color color = (tintColor * (1 - maxDarken * shade)).WithAlpha(tintColor.a);
    for (const PropertyId id : {primaryColorId, secondaryColorId})
        targetRenderer->propertyBlock.SetColor(id, color);
}

void PlacedObject::SetColor(Color color)
{
    tintColor = color;
    tintMaterial = nullptr;
    // The key goes too, or RestoreMaterial would load a material that the plain colour has
    // replaced.
    materialKey.clear();
    ApplyTint();
}

void PlacedObject::SetMaterial(Ref<Material> material)
{
    if (!material)
        return;
    tintMaterial = material;
    materialKey = GetMaterialKey(material);
    // Just the material's colour is painted; the renderer is not given the material itself.
    tintColor = ColorOf(*material);
    ApplyTint();
}

void PlacedObject::SetShade(float value)
{
    shade = Mathf::Clamp01(value);
    ApplyTint();
}

bool PlacedObject::AddShade(float value)
{
    // 0.75 plus 0.5 is clamped to 1, so a full shade compares as exactly 1. A piece that was
    // already full returns true as well.
    SetShade(shade + value);
    return shade >= 1;
}

void PlacedObject::SetColorAndShade(Color color, float value)
{
    // Set directly, since SetColor would drop the material and its key. SetShade then does the
    // painting for both values.
    tintColor = color;
    SetShade(value);
}

void PlacedObject::SetAppearance(Color color, float value, const std::string& key)
{
    materialKey = key;
    if (!key.empty())
        tintMaterial = LoadMaterial(key);
    // The given colour is painted, not the one the loaded material has.
    SetColorAndShade(color, value);
}

void PlacedObject::RestoreMaterial()
{
    // tintColor is left alone, so a saved tint is not replaced by the material's own colour.
    tintMaterial = LoadMaterial(materialKey);
    ApplyTint();
}

std::string PlacedObject::GetMaterialKey(Ref<Material> material) const
{
    return material ? material->Name() : "";
}

Ref<Material> PlacedObject::LoadMaterial(const std::string& key) const
{
    if (key.empty())
        return nullptr;
    // The key "red" is tried as "paints/red" and then as "red". Keys are material names, so a
    // material comes back only if a resource can be loaded under its name.
    for (const std::string& name : {"paints/" + key, key})
        if (const auto material = Resources::Load<Material>(name))
            return material;
    Log::Warning("{} finds no material \"{}\"", DebugName(), key);
    return nullptr;
}

void PlacedObject::Awake()
{
    // An assigned renderer is kept. If none is found here either, ApplyTint does nothing, while
    // the colour and shade are still stored.
    if (!targetRenderer)
        targetRenderer = GetComponent<Renderer>();
}

}  // namespace cw
