/*
 * Each frame casts a ray from the middle of the view and, when it meets an object that can be
 * switched on, changes the looks of that object's renderers. What was replaced is kept in two
 * lists, one for swapped materials and one for emission, and restoring empties them. A new target
 * is highlighted only after the old one has been restored, so the lists hold original looks and
 * not the highlight. A click on a spot installs if the item allows it, then steps the player's
 * view back.
 */
#include "interaction/tools/look_highlighter.h"

#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "interaction/controller/player_interaction_controller.h"
#include "interaction/interactables/interactable.h"
#include "interaction/interactables/station_interactable.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

bool IsVacant(const Ref<Usable>& usable)
{
    return usable && usable->stateEnabled && !usable->isOn;
}

/// An interactable with a state decides for its object; otherwise the station does.
bool IsSpot(const GameObject& object)
{
    // An Interactable that is enabled and already on rules the object out, even if a
    // StationInteractable beside it is vacant.
    const auto interactable = object.GetComponent<Interactable>();
    if (interactable && interactable->stateEnabled)
        return !interactable->isOn;
    return IsVacant(object.GetComponent<StationInteractable>());
}

// Vacancy is checked again for each component, because one vacant component is enough to make the
// object a spot. The other may have no state, or be on already, and is then left alone.
void SwitchOnIfVacant(const Ref<Usable>& usable)
{
    if (!IsVacant(usable))
        return;
    usable->SetState(true);
    usable->SaveState();
    Log::Info("Switched on {}", usable->DebugName());
}

}  // namespace

void LookHighlighter::Describe(Schema<LookHighlighter>& schema)
{
    schema.Field("viewCamera", &LookHighlighter::viewCamera);
    schema.Field("rayLength", &LookHighlighter::rayLength);
    schema.Field("layerMask", &LookHighlighter::layerMask);
    schema.Field("highlightMaterial", &LookHighlighter::highlightMaterial);
    schema.Field("useEmission", &LookHighlighter::useEmission);
    schema.Field("emissionColor", &LookHighlighter::emissionColor);
    schema.Field("emissionIntensity", &LookHighlighter::emissionIntensity);
    schema.Field("consumedItem", &LookHighlighter::consumedItem);
    schema.Field("onActivated", &LookHighlighter::onActivated);
    schema.Action("ClearHighlight", &LookHighlighter::ClearHighlight);
    schema.Action("RestoreAll", &LookHighlighter::RestoreAll);
}

void LookHighlighter::ClearHighlight()
{
    RestoreAll();
    currentTarget = nullptr;
}

// The lists are emptied as they are read, so a second call does nothing. As the target stays set,
// Update does not highlight it again until the look has left it or ClearHighlight has run.
void LookHighlighter::RestoreAll()
{
    for (const auto& [renderer, materials] : std::exchange(savedMaterials, {}))
        if (renderer)
            renderer->SetSharedMaterials(materials);
    for (const auto& [renderer, color, keyword] : std::exchange(savedEmissions, {})) {
        if (!renderer)
            continue;
        for (const Ref<Material>& material : renderer->OwnMaterials()) {
            material->SetKeyword(Material::EmissionKeyword, keyword);
            // If emission was off before, only the keyword goes back and the glow colour stays in
            // the material.
            if (keyword)
                material->emissionColor = color;
        }
    }
}

void LookHighlighter::Awake()
{
    if (!viewCamera)
        viewCamera = Camera::Main();
    // Without a camera SpotInView finds nothing, so no spot lights up or takes a click.
    if (!viewCamera)
        Log::Error("{} has no camera", DebugName());
    if (!useEmission && !highlightMaterial)
        Log::Warning("{} has no material to highlight with", DebugName());
}

void LookHighlighter::Update()
{
    const Ref<GameObject> spot = SpotInView();
    if (!spot)
        return ClearHighlight();
    // Highlighting once per target, not per frame, avoids needless restoring and saving.
    if (spot != currentTarget)
        Highlight(*spot);
    if (!Input::GetMouseButtonDown(0))
        return;
    // With no consumedItem set, no ownership is asked for.
    if (!consumedItem || CollectionDisplay::Has(consumedItem))
        Install(*spot);
    // Runs after a click on any spot, whether or not something was installed.
    if (const auto player = PlayerInteractionController::Instance())
        player->GoBack();
}

Ref<GameObject> LookHighlighter::SpotInView() const
{
    if (!viewCamera)
        return nullptr;
    const Ray ray = viewCamera->ViewportPointToRay({0.5f, 0.5f});
    const auto hit = Physics::Raycast(ray.origin, ray.direction, rayLength, {layerMask});
    // The object that carries the collider is tested itself, not its parents.
    return hit && IsSpot(*hit->collider->gameObject) ? hit->collider->gameObject : nullptr;
}

void LookHighlighter::Highlight(GameObject& spot)
{
    ClearHighlight();
    // Must follow ClearHighlight, which resets the target.
    currentTarget = spot;
    for (const Ref<Renderer>& renderer : spot.GetComponentsInChildren<Renderer>()) {
        if (useEmission)
            MakeGlow(*renderer);
        else if (highlightMaterial)
            SwapMaterials(*renderer);
    }
}

void LookHighlighter::MakeGlow(Renderer& renderer)
{
    const std::vector<Ref<Material>>& materials = renderer.OwnMaterials();
    if (materials.empty())
        return;
    const Material& first = *materials.front();
    // Saved before the loop, since `first` refers to a material that the loop changes.
    savedEmissions.push_back({renderer, first.emissionColor, first.IsKeywordEnabled(Material::EmissionKeyword)});
    for (const Ref<Material>& material : materials) {
        material->EnableKeyword(Material::EmissionKeyword);
        material->emissionColor = emissionColor * emissionIntensity;
    }
}

void LookHighlighter::SwapMaterials(Renderer& renderer)
{
    savedMaterials.push_back({renderer, renderer.SharedMaterials()});
    // One entry per slot: a renderer with three materials gets the highlight three times.
    renderer.SetSharedMaterials(std::vector(renderer.SharedMaterials().size(), highlightMaterial));
}

void LookHighlighter::Install(GameObject& spot)
{
    SwitchOnIfVacant(spot.GetComponent<Interactable>());
    SwitchOnIfVacant(spot.GetComponent<StationInteractable>());
    // Listeners run while the spot is still CurrentTarget, with its new state already saved.
    onActivated.Invoke(spot);
    ClearHighlight();
    CollectionDisplay::RemoveCount(consumedItem, 1);
}

}  // namespace cw
