/*
 * Runs one placement at a time, from an owned unit to an object in the world. StartPlacement
 * closes the views and makes a preview; UpdatePlacement moves it to the spot under the aim and
 * takes the click; Place swaps the owned unit for the real object. Each way out passes through
 * EndPlacement, which resets the shared state and can bring back the saved view. A click does not
 * place at once: it waits in placeWhenJudged until a physics step has followed the preview's last
 * move.
 */
#include "economy/shop/item_store.h"

#include "core/spawning/clear_zone.h"
#include "economy/items/item_definition.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/ui/text.h"
#include "world/creatures/damageable.h"

namespace cw {
namespace {

constexpr const char* OutOfReach = "Out of reach: aim at the ground nearer by";
constexpr const char* NotOnTheFloor = "Not on the floor: aim at the ground";
constexpr const char* TooCloseToAMachine = "Too close to a machine: leave a gap";
constexpr const char* SomethingInTheWay = "Something is in the way: find a clear spot";

bool IsPartOfAMachine(const Ref<Collider>& collider)
{
    return collider && collider->GetComponentInParent<Damageable>();
}

}  // namespace

void ItemStore::StartPlacement(Ref<ItemDefinition> item, Ref<GameObject> source)
{
    if (!Owns(item)) {
        Log::Error("Only an owned item can be placed");
        return;
    }
    // The placement under way has hidden the views, so what it saved is still the one to come back to.
    const bool keepSavedView = isPlacing && hasSavedView;
    // This clears hasSavedView, which is why keepSavedView is worked out first. It leaves
    // savedViewMode itself alone.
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
    placeWhenJudged = false;
    // A new preview counts as just moved, so a click cannot place it before another physics step
    // has passed.
    previewMovedAt = Time::FixedNow();
    if (!item->previewPrefab)
        return;
    preview = Instantiate(item->previewPrefab);
    // All renderers share one material, so a single colour change in UpdatePlacement or ApplyTint
    // tints the whole preview.
    for (const Ref<Renderer>& renderer : preview->GetComponentsInChildren<Renderer>())
        renderer->SetSharedMaterial(previewMaterial);
}

void ItemStore::RefuseAtNight(Ref<ItemDefinition> item)
{
    Log::Info("{} was chosen at night, and stays in the collection", item ? item->id : "Nothing");
    onRefusedAtNight.Invoke();
}

void ItemStore::EndPlacement(bool restoreView)
{
    const auto player = PlayerInteractionController::Instance();
    if (restoreView && player && hasSavedView)
        player->OpenView(savedViewMode);
    SetActive(placementUi, false);
    isPlacing = false;
    placeWhenJudged = false;
    placingItem = nullptr;
    placementSource = nullptr;
    hasSavedView = false;
    Destroy(std::exchange(preview, nullptr));
    ShowReason("");
}

void ItemStore::Abandon()
{
    // Read first, because EndPlacement clears isPlacing.
    const bool placing = isPlacing;
    EndPlacement(true);
    if (placing)
        onAbandoned.Invoke();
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
    // Off the floor the preview waits where it was last, and says why it goes no further. It also waits where a click
    // left it, until the clear zone has said whether that spot is free.
    if (preview && !placeWhenJudged && hit && hit->collider->CompareTag(PlacementSurfaceTag)) {
        const Vector3 wasAt = preview->transform->Position();
        const Quaternion wasTurned = preview->transform->Rotation();
        preview->transform->SetPosition(hit->point);
        TurnPreview();
        // Setting the same position again does not count as a move, so a click on a preview that
        // has been still since an earlier step is judged in the same frame.
        if (preview->transform->Position() != wasAt || preview->transform->Rotation() != wasTurned)
            previewMovedAt = Time::FixedNow();
    }
    const std::string reason = WhyNotHere(hit);
    ShowReason(reason);
    if (previewMaterial)
        previewMaterial->color = (reason.empty() ? Color::Green : Color::Red).WithAlpha(0.5f);
    if (Input::GetMouseButtonDown(0) && reason.empty())
        placeWhenJudged = true;
    // The clear zone learns what the preview touches at a physics step, so until one has passed since the preview
    // last moved, its word is about the spot the preview came from.
    if (!placeWhenJudged || Time::FixedNow() <= previewMovedAt)
        return;
    // If the preview last moved when FixedNow was 2.00, the click waits until it reads more, say
    // 2.02. The reason is worked out anew each frame, so if the spot has become blocked or the aim
    // has left the floor by then, the click is dropped.
    placeWhenJudged = false;
    if (reason.empty())
        Place();
}

std::string ItemStore::WhyNotHere(const std::optional<RaycastHit>& hit) const
{
    if (!hit)
        return OutOfReach;
    if (!hit->collider->CompareTag(PlacementSurfaceTag))
        return NotOnTheFloor;
    // The flag settles the matter; what follows only picks the words. A blocker with a
    // KeepClearZone gives its own reason before machines are considered.
    if (placementAllowed)
        return "";
    const auto zone = preview ? preview->GetComponentInChildren<ClearZoneIndicator>() : nullptr;
    if (!zone)
        return SomethingInTheWay;
    for (const Ref<Collider>& blocker : zone->Blockers())
        if (const auto kept = blocker ? blocker->GetComponent<KeepClearZone>() : nullptr)
            return kept->reason;
    return std::ranges::any_of(zone->Blockers(), IsPartOfAMachine) ? TooCloseToAMachine : SomethingInTheWay;
}

void ItemStore::ShowReason(const std::string& reason)
{
    if (reasonText)
        reasonText->text = reason;
}

void ItemStore::TurnPreview()
{
    // E and Q held together cancel to 0. At 90 degrees per second, a frame of 0.02 seconds turns
    // the preview by 1.8 degrees. The caller must have checked that there is a preview.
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
    // This comes after the spawn because it clears placingItem and destroys the preview, whose
    // position and rotation the new object takes. An item without a prefab also ends here, and
    // stays owned.
    EndPlacement(true);
    RefreshCollection();
}

}  // namespace cw
