/*
 * Lets the player use, hold or demolish whatever the camera looks at. Each Update first runs the
 * base views, then UpdateHover casts a ray and settles the hovered station or interactable and the
 * collect target; HandlePress and HandleCollect then act on that result, so they must come after
 * it. The components of the object last hit are cached until the view moves on or the hover is
 * cleared. Hovering and collecting are tracked separately, each with its own way of cancelling.
 */
#include "interaction/controller/player_interaction_controller.h"

#include "core/input/key_bindings.h"
#include "interaction/interactables/interactable.h"
#include "interaction/interactables/key_label.h"
#include "interaction/interactables/station_interactable.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "world/creatures/damageable.h"

namespace cw {
namespace {

// An action with no key bound shows as a question mark.
std::string LabelOf(const std::string& action)
{
    const KeyCode key = KeyBindings::Instance()->GetKeyCode(action);
    return key == KeyCode::None ? "?" : PlayerInteractionController::KeyCodeToDisplayName(key);
}

// The first candidate in list order that still exists, is enabled and agrees to interact; null if
// there is none.
template <class T>
Ref<T> FirstUsable(const std::vector<Ref<T>>& candidates)
{
    const auto usable = std::ranges::find_if(
        candidates, [](const Ref<T>& each) { return each && each->Enabled() && each->CanInteract(); });
    return usable == candidates.end() ? nullptr : *usable;
}

// Widens the search in steps: below the object, then above it, then the whole hierarchy from its
// root. The last step finds a Damageable on a sibling branch of the collider that was hit.
Ref<Damageable> NearestDamageable(GameObject& object)
{
    if (const auto below = object.GetComponentInChildren<Damageable>())
        return below;
    if (const auto above = object.GetComponentInParent<Damageable>())
        return above;
    return object.transform->Root()->GetComponentInChildren<Damageable>();
}

}  // namespace

void PlayerInteractionController::Describe(Schema<PlayerInteractionController>& schema)
{
    using Self = PlayerInteractionController;
    schema.Field("rayMask", &Self::rayMask);
    schema.Field("cameraTransform", &Self::cameraTransform);
    schema.Field("rayDistance", &Self::rayDistance);
    schema.Field("interactAction", &Self::interactAction);
    schema.Field("collectAction", &Self::collectAction);
    schema.Field("promptText", &Self::promptText);
    schema.Field("holdSlider", &Self::holdSlider);
    schema.Field("collectHint", &Self::collectHint);
    schema.Field("collectFill", &Self::collectFill);
    schema.Field("collectDuration", &Self::collectDuration);
    schema.Field("dropPoint", &Self::dropPoint);
}

std::string PlayerInteractionController::KeyCodeToDisplayName(KeyCode key)
{
    return KeyBindings::GetKeyDisplayName(key);
}

// Two straight pieces, quick and then slow: 0.25 gives 0.375, 0.5 gives 0.75, and 0.75 gives
// 0.875. Only the display is bent; HandleCollect decides completion by the timer.
float PlayerInteractionController::CollectProgressCurve(float t)
{
    constexpr float fillAtHalfTime = 0.75f;
    return t <= 0.5f ? Mathf::Lerp(0, fillAtHalfTime, 2 * t) : Mathf::Lerp(fillAtHalfTime, 1, 2 * t - 1);
}

// Any key label already in the text is stripped first, so that the prompt does not end up with
// two. The binding is read at each call, so a rebound key shows at once.
std::string PlayerInteractionController::FormatPrompt(std::string_view text) const
{
    return text.empty() ? "" : KeyLabel::Append(KeyLabel::Strip(text), LabelOf(interactAction));
}

std::string PlayerInteractionController::GetCollectHint() const
{
    return KeyLabel::Append("Hold to demolish", LabelOf(collectAction));
}

void PlayerInteractionController::Awake()
{
    // A controller that fails to claim the instance skips the base setup too.
    if (ClaimInstanceOrDestroy())
        PlayerViews::Awake();
}

void PlayerInteractionController::Start()
{
    if (holdSlider) {
        holdSlider->SetMinValue(0);
        holdSlider->SetMaxValue(1);
    }
    SetActive(holdSlider, false);
    ShowCollectHint(false);
    PlayerViews::Start();
}

void PlayerInteractionController::Update()
{
    if (Instance() != this)
        return;
    PlayerViews::Update();
    UpdateHover();
    HandlePress();
    HandleCollect();
}

void PlayerInteractionController::OnDisable()
{
    // Open panels switch the controller off; its prompt should not stay on screen behind them.
    if (SceneManager::IsUnloading())
        return;
    // Progress is dropped as well as hidden, so a demolition cannot resume half done when the
    // controller is switched on again.
    CancelCollect();
    ClearHover();
    ClearPrompt();
}

void PlayerInteractionController::OnApplicationQuit()
{
    if (Instance() == this)
        PlayerViews::OnApplicationQuit();
}

void PlayerInteractionController::UpdateHover()
{
    // Night counts as looking at nothing, which also clears the hover, the prompt and the collect
    // target below.
    const Ref<GameObject> hit = IsNightActive() ? nullptr : ObjectUnderRay();
    // Components are searched for when the object changes, not each frame.
    if (hit && hit != lastHitObject)
        CacheComponentsOf(*hit);
    // The collect key puts a carried critter down, and means nothing else meanwhile.
    SetCollectTarget(hit && !IsCarrying() ? hitDamageable : nullptr);
    // The collect target is settled before this, because a change of hover goes through
    // ClearHover, which empties hitDamageable.
    if (hit && HoverFirstUsable())
        return;
    ClearHover();
    ClearPrompt();
}

Ref<GameObject> PlayerInteractionController::ObjectUnderRay() const
{
    if (!cameraTransform)
        return nullptr;
    const auto hit = Physics::Raycast(cameraTransform->Position(), cameraTransform->Forward(), rayDistance, {rayMask});
    return hit ? hit->collider->gameObject : nullptr;
}

void PlayerInteractionController::CacheComponentsOf(GameObject& object)
{
    lastHitObject = object;
    hitStations = object.GetComponents<StationInteractable>();
    hitInteractables = object.GetComponents<Interactable>();
    hitDamageable = NearestDamageable(object);
}

bool PlayerInteractionController::HoverFirstUsable()
{
    // Chosen before any event is raised, and tested again after each: a listener may destroy what is looked at.
    const auto station = FirstUsable(hitStations);
    // A usable station wins over any interactable, so at most one of the two is hovered.
    const auto interactable = station ? nullptr : FirstUsable(hitInteractables);
    if (station != hoveredStation || interactable != hoveredInteractable) {
        // This also empties the cached lists and lastHitObject. The two choices survive as local
        // copies, and the next UpdateHover fills the cache again.
        ClearHover();
        hoveredStation = station;
        hoveredInteractable = interactable;
        if (interactable)
            interactable->HoverEnter();
        if (station)
            station->onHoverEnter.Invoke();
    }
    if (interactable)
        interactable->UpdateHoldProgress();
    ShowStationPrompt();
    ShowInteractablePrompt();
    return station || interactable;
}

void PlayerInteractionController::ClearHover()
{
    // The field is emptied before the event is raised, so a listener that leads back here, say by
    // disabling this controller, does not cause a second exit.
    if (const auto left = std::exchange(hoveredInteractable, nullptr))
        left->HoverExit();
    if (const auto left = std::exchange(hoveredStation, nullptr))
        left->onHoverExit.Invoke();
    EndHold();
    lastHitObject = nullptr;
    hitStations.clear();
    hitInteractables.clear();
    hitDamageable = nullptr;
}

void PlayerInteractionController::ShowStationPrompt()
{
    if (promptText && hoveredStation)
        promptText->text = FormatPrompt(hoveredStation->GetPrompt());
}

void PlayerInteractionController::ShowInteractablePrompt()
{
    if (promptText && hoveredInteractable)
        promptText->text = FormatPrompt(hoveredInteractable->GetPrompt());
}

void PlayerInteractionController::ClearPrompt()
{
    if (promptText)
        promptText->text.clear();
    SetActive(holdSlider, false);
}

void PlayerInteractionController::HandlePress()
{
    // Hold interactables take their own path and do not react to a single press.
    if (hoveredInteractable && hoveredInteractable->requiresHold)
        return HandleHold(*hoveredInteractable);
    if ((!hoveredStation && !hoveredInteractable) || CarryChangedThisFrame() ||
        !KeyBindings::Instance()->GetKeyDown(interactAction))
        return;
    if (hoveredInteractable)
        hoveredInteractable->Interact();
    else if (hoveredStation->CanInteract())
        hoveredStation->Interact();
}

// While the key is down, time is added until the hold completes; letting go early discards it.
// With the key neither down nor just released, nothing changes.
void PlayerInteractionController::HandleHold(Interactable& interactable)
{
    if (KeyBindings::Instance()->GetKey(interactAction)) {
        holding = true;
        const bool complete = interactable.AddHoldTime(Time::DeltaTime());
        SetActive(holdSlider, true);
        if (holdSlider)
            holdSlider->SetValue(interactable.GetHoldProgress());
        if (!complete)
            return;
        interactable.Interact();
    } else if (!KeyBindings::Instance()->GetKeyUp(interactAction)) {
        return;
    }
    // Reached after completion and after release alike. A key still held after completion
    // therefore starts again from zero in the next frame.
    interactable.ResetHold();
    EndHold();
}

void PlayerInteractionController::EndHold()
{
    holding = false;
    SetActive(holdSlider, false);
}

void PlayerInteractionController::SetCollectTarget(Ref<Damageable> target)
{
    // Staying on the same target keeps its progress. A new target, or none, starts over.
    if (target && target == collectTarget)
        return;
    CancelCollect();
    if (!target)
        return;
    collectTarget = target;
    ShowCollectHint(true);
}

void PlayerInteractionController::HandleCollect()
{
    // Letting go of the key loses the progress instead of pausing it.
    if (!collectTarget || !KeyBindings::Instance()->GetKey(collectAction)) {
        if (collecting)
            ResetCollect();
        return;
    }
    collecting = true;
    collectTimer += Time::DeltaTime();
    SetCollectFill(CollectProgressCurve(Mathf::Progress(collectTimer, collectDuration)));
    if (collectTimer >= collectDuration)
        CompleteCollect();
}

void PlayerInteractionController::ShowCollectHint(bool show)
{
    SetActive(collectHint, show);
    SetActive(collectFill, show);
    // The hint is rebuilt at each showing, to name the key bound at that time.
    if (show && collectHint)
        collectHint->text = GetCollectHint();
    // Emptied on hiding, so the next target does not open with a filled bar.
    if (!show)
        SetCollectFill(0);
}

void PlayerInteractionController::SetCollectFill(float amount)
{
    if (collectFill)
        collectFill->SetFillAmount(amount);
}

void PlayerInteractionController::ResetCollect()
{
    collecting = false;
    collectTimer = 0;
    SetCollectFill(0);
}

void PlayerInteractionController::CancelCollect()
{
    // Also for a target that was destroyed meanwhile, or its hint would stay on screen.
    collectTarget = nullptr;
    ResetCollect();
    ShowCollectHint(false);
}

void PlayerInteractionController::CompleteCollect()
{
    if (collectTarget)
        collectTarget->Die();
    // Comes after Die because it clears collectTarget. With the timer back at zero, a key still
    // held has to run the full duration for the next target.
    CancelCollect();
}

}  // namespace cw
