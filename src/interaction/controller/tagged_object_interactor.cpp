/*
 * Runs a small carry-and-shelve task from one ray per frame. Update passes the object hit to
 * Offer, which picks the step by its tag and by whether `heldVisual` is shown; the step chosen
 * acts on the key and returns the prompt for that frame. Setting down fills the slots in order,
 * and the last one completes hint step 0. The exit watches the hint index, not `allPlaced`.
 */
#include "interaction/controller/tagged_object_interactor.h"

#include "economy/progression/progression_registry.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

// True only in the frame in which the key goes down, so holding it does not run through several
// steps.
bool Pressed()
{
    return Input::GetKeyDown(KeyCode::F);
}

}  // namespace

void TaggedObjectInteractor::Describe(Schema<TaggedObjectInteractor>& schema)
{
    schema.Field("slotObjects", &TaggedObjectInteractor::slotObjects);
    schema.Field("rayOrigin", &TaggedObjectInteractor::rayOrigin);
    schema.Field("promptLabel", &TaggedObjectInteractor::promptLabel);
    schema.Field("heldVisual", &TaggedObjectInteractor::heldVisual);
    schema.Field("nextSceneIndex", &TaggedObjectInteractor::nextSceneIndex);
    schema.Field("rayLength", &TaggedObjectInteractor::rayLength);
    schema.Field("requiredStep", &TaggedObjectInteractor::requiredStep);
    schema.Action("ResetPlacement", &TaggedObjectInteractor::ResetPlacement);
}

float TaggedObjectInteractor::GetProgress() const
{
    // The casts keep the fraction: 1 of 4 is 0.25, where whole numbers would give 0.
    return slotObjects.empty() ? 0 : static_cast<float>(placedCount) / static_cast<float>(slotObjects.size());
}

// Empties the hands and the shelf only. Crates already picked up were destroyed and do not return,
// and completed hint steps stay completed.
void TaggedObjectInteractor::ResetPlacement()
{
    placedCount = 0;
    allPlaced = false;
    SetActive(heldVisual, false);
    for (const Ref<GameObject>& slot : slotObjects)
        SetActive(slot, false);
    Log::Info("The shelf is empty again");
}

void TaggedObjectInteractor::Update()
{
    const auto hit = Physics::Raycast(rayOrigin->Position(), rayOrigin->Forward(), rayLength);
    // Offer runs with or without a label, so the key works even when no prompt can be shown.
    // Hitting nothing clears the text.
    const char* prompt = hit ? Offer(*hit->collider->gameObject) : "";
    if (promptLabel)
        promptLabel->text = prompt;
}

const char* TaggedObjectInteractor::Offer(GameObject& target)
{
    // Tested before the hands, so the door answers whether or not a crate is held.
    if (target.CompareTag(ExitTag))
        return OfferExit();
    // Full hands can only set down and empty hands only pick up, which keeps it to one crate at a
    // time.
    if (heldVisual->ActiveInHierarchy())
        return target.CompareTag(PlaceTag) ? OfferSetDown() : "";
    return target.CompareTag(PickupTag) ? OfferPickup(target) : "";
}

const char* TaggedObjectInteractor::OfferExit() const
{
    const auto hints = ProgressionRegistry::Instance();
    if (!hints) {
        Log::Error("{} needs hint steps to open its exit", DebugName());
        return "";
    }
    // The index has to match exactly.
    if (hints->CurrentIndex() != requiredStep)
        return "Shelve the crates first";
    if (Pressed()) {
        hints->CompleteStep(requiredStep);
        SceneManager::LoadScene(nextSceneIndex);
    }
    return "Go out to the yard [F]";
}

const char* TaggedObjectInteractor::OfferPickup(GameObject& target)
{
    if (Pressed()) {
        Destroy(target);
        heldVisual->SetActive(true);
        Log::Info("Picked up {}", target.Path());
    }
    return "Pick up the crate [F]";
}

const char* TaggedObjectInteractor::OfferSetDown()
{
    if (Pressed())
        SetDown();
    return "Put it on the shelf [F]";
}

void TaggedObjectInteractor::SetDown()
{
    heldVisual->SetActive(false);
    if (placedCount >= std::ssize(slotObjects)) {
        Log::Warning("{} has no free slot", DebugName());
        return;
    }
    // The old count is the slot's index and the new one goes to the log: the third crate fills
    // slot 2 and is logged as 3.
    SetActive(slotObjects[placedCount++], true);
    Log::Info("Placed {} of {}", placedCount, slotObjects.size());
    allPlaced = placedCount >= std::ssize(slotObjects);
    // Without a registry the shelf still counts as full; only the hint is passed over.
    if (allPlaced && ProgressionRegistry::Instance())
        ProgressionRegistry::Instance()->CompleteStep(0);
}

}  // namespace cw
