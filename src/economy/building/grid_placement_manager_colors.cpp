/*
 * Holds the player's choice of paint and tells the label and listeners about it. The choice is a
 * single index, -1 for none, which CurrentVariant turns into an entry or null for the other
 * readers. Changes go through SetColorVariant, so that the label is refreshed before both events
 * are raised.
 */
#include "economy/building/grid_placement_manager.h"

#include "core/input/key_bindings.h"
#include "economy/building/placed_object.h"
#include "platform/rendering/material.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void PlacementColorVariant::Describe(Schema<PlacementColorVariant>& schema)
{
    using Self = PlacementColorVariant;
    schema.Field("name", &Self::name);
    schema.Field("material", &Self::material);
}

Ref<Material> GridPlacementManager::CurrentVariantMaterial() const
{
    const auto* variant = CurrentVariant();
    // A chosen variant without a material gives null here, and so white as its colour; it does not
    // fall back to defaultVariantMaterial.
    return variant ? variant->material : defaultVariantMaterial;
}

std::string GridPlacementManager::CurrentVariantName() const
{
    const auto* variant = CurrentVariant();
    return variant ? variant->name : "Plain";
}

Color GridPlacementManager::GetCurrentVariantColor() const
{
    const auto material = CurrentVariantMaterial();
    return material ? PlacedObject::ColorOf(*material) : Color::White;
}

void GridPlacementManager::CycleColorVariant()
{
    // With three variants the index runs -1, 0, 1, 2 and back to -1; with an empty list it stays
    // at -1.
    const int next = colorVariantIndex + 1;
    SetColorVariant(next < std::ssize(colorVariants) ? next : -1);
}

void GridPlacementManager::SetColorVariant(int index)
{
    // With three variants 7 becomes 2. The events follow even when the index is the same as
    // before.
    colorVariantIndex = Mathf::ClampInt(index, -1, static_cast<int>(colorVariants.size()) - 1);
    RefreshColorLabel();
    onColorVariantChanged.Invoke();
    ColorVariantChanged.Invoke(CurrentVariantName(), GetCurrentVariantColor());
}

void GridPlacementManager::RefreshColorLabel()
{
    if (!colorLabel)
        return;
    colorLabel->text = Format("Colour: {} [{}]", CurrentVariantName(), KeyBindings::GetKeyDisplayName(colorKey));
    colorLabel->color = CurrentVariant() ? GetCurrentVariantColor() : Color::White;
}

const PlacementColorVariant* GridPlacementManager::CurrentVariant() const
{
    // The list is public and may shrink after a choice, so the index is checked at each use.
    const bool chosen = colorVariantIndex >= 0 && colorVariantIndex < std::ssize(colorVariants);
    return chosen ? &colorVariants[colorVariantIndex] : nullptr;
}

}  // namespace cw
