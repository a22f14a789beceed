/*
 * Lets one press load, start or collect from a station, whichever its state calls for. Interact
 * picks the step, and the three Try methods can also be wired up on their own, so they do not rely
 * on Interact's checks. Each ends in Report, which raises either the event for that step or
 * `onRefused`.
 */
#include "economy/farming/staged_station_interactable.h"

#include "economy/farming/staged_processing_station.h"
#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"

namespace cw {

void StagedStationInteractable::Describe(Schema<StagedStationInteractable>& schema)
{
    using Self = StagedStationInteractable;
    schema.Field("station", &Self::station);
    schema.Field("requireCarried", &Self::requireCarried);
    schema.Field("needItemPrompt", &Self::needItemPrompt);
    schema.Field("onLoaded", &Self::onLoaded);
    schema.Field("onStarted", &Self::onStarted);
    schema.Field("onCollected", &Self::onCollected);
    schema.Field("onRefused", &Self::onRefused);
    schema.Action("TryLoad", &Self::TryLoad);
    schema.Action("TryStart", &Self::TryStart);
    schema.Action("TryCollect", &Self::TryCollect);
}

bool StagedStationInteractable::IsEmpty() const
{
    return station && station->state == StationState::Empty;
}

bool StagedStationInteractable::IsLoaded() const
{
    return station && station->state == StationState::Loaded;
}

bool StagedStationInteractable::IsFinished() const
{
    return station && station->state == StationState::Finished;
}

bool StagedStationInteractable::CanInteract()
{
    return station && !station->IsProcessing();
}

std::string StagedStationInteractable::GetPrompt()
{
    if (!station)
        return {};
    // A missing item matters only while the station is Empty; after that the station's own prompt
    // applies.
    return IsEmpty() && LacksItem() ? needItemPrompt : station->GetPrompt();
}

bool StagedStationInteractable::Interact()
{
    if (IsEmpty())
        return TryLoad();
    if (IsLoaded())
        return TryStart();
    // A missing or processing station ends here with false, and without `onRefused`, since no Try
    // method is reached.
    return IsFinished() && TryCollect();
}

bool StagedStationInteractable::TryLoad()
{
    if (!IsEmpty() || LacksItem())
        return Report(false, onLoaded);
    // The item is taken only after the check above, so trying to load a station that is not Empty
    // leaves the hands as they were.
    if (requireCarried)
        ConsumeRequiredItem();
    return Report(station->Load(), onLoaded);
}

bool StagedStationInteractable::TryStart()
{
    // A missing station counts as a refusal too, and so still raises `onRefused`.
    return Report(station && station->StartProcessing(), onStarted);
}

bool StagedStationInteractable::TryCollect()
{
    return Report(station && station->Collect(), onCollected);
}

bool StagedStationInteractable::HasRequiredItem() const
{
    return Hands::AreFull();
}

void StagedStationInteractable::ConsumeRequiredItem()
{
    Hands::Empty();
}

void StagedStationInteractable::Awake()
{
    if (!station)
        station = GetComponent<StagedProcessingStation>();
}

// Hands the result back unchanged, so that a caller can raise the event and return in one step.
bool StagedStationInteractable::Report(bool succeeded, const Event<>& onSuccess) const
{
    (succeeded ? onSuccess : onRefused).Invoke();
    return succeeded;
}

}  // namespace cw
