#include "economy/shop/item_store.h"

#include "economy/items/item_definition.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"

namespace cw {

void ItemStore::StartPlacement(Ref<ItemDefinition> item, Ref<GameObject> source)
{
    if (!Owns(item)) {
        Log::Error("Only an owned item can be placed");
        return;
    }
    // The placement under way has hidden the views, so what it saved is still the one to come back to.
    const bool keepSavedView = isPlacing && hasSavedView;
    EndPlacement(false);
    const auto player = PlayerInteractionController::Instance();
    hasSavedView = player != nullptr;
    if (player && !keepSavedView)
        savedViewMode = player->GetCurrentViewMode();
    if (player)
        player->CloseAll();

    SetActive(shopPanel, false);
    placingItem = item;
    placementSource = source;
    isPlacing = true;
    if (!item->previewPrefab)
        return;
    preview = Instantiate(item->previewPrefab);
    for (const Ref<Renderer>& renderer : preview->GetComponentsInChildren<Renderer>())
        renderer->SetSharedMaterial(previewMaterial);
}

void ItemStore::EndPlacement(bool restoreView)
{
    const auto player = PlayerInteractionController::Instance();
    if (restoreView && player && hasSavedView)
        player->OpenView(savedViewMode);
    SetActive(placementUi, false);
    isPlacing = false;
    placingItem = nullptr;
    placementSource = nullptr;
    hasSavedView = false;
    Destroy(std::exchange(preview, nullptr));
}

void ItemStore::ApplyTint()
{
    if (previewMaterial)
        previewMaterial->color = (placementAllowed ? Color::Green : Color::Red).WithAlpha(0.5f);
}

void ItemStore::UpdatePlacement()
{
    SetActive(placementUi, true);
    if (!placementCamera)
        return;
    const auto hit =
        Physics::Raycast(placementCamera->Position(), placementCamera->Forward(), placementRange, {placementMask});
    if (!hit || !hit->collider->CompareTag(PlacementSurfaceTag))
        return;

    ApplyTint();
    if (preview) {
        preview->transform->SetPosition(hit->point);
        TurnPreview();
    }
    if (Input::GetMouseButtonDown(0) && placementAllowed)
        Place();
}

void ItemStore::TurnPreview()
{
    const int direction = static_cast<int>(Input::GetKey(KeyCode::E)) - static_cast<int>(Input::GetKey(KeyCode::Q));
    if (direction != 0 && placingItem && placingItem->canRotate)
        preview->transform->RotateAbout(Vector3::Up, static_cast<float>(direction) * rotationSpeed * Time::DeltaTime());
}

void ItemStore::Place()
{
    if (!placingItem || !preview)
        return;
    if (!placingItem->prefab)
        Log::Error("{} has no prefab to place", placingItem->id);
    else if (Owns(placingItem)) {
        RemoveOwned(placingItem);
        Instantiate(placingItem->prefab, preview->transform->Position(), preview->transform->Rotation());
        Log::Info("Placed {}", placingItem->id);
        onPlaced.Invoke();
    }
    EndPlacement(true);
    RefreshCollection();
}

}  // namespace cw
