/*
 * Gathers items one by one, shows a visual for each, and loads the station when there are as many
 * items as visuals. Once it is loaded, the same press starts the station and later collects from
 * it. The station's state decides: FollowStation listens to its events and brings `isLoaded`,
 * `fedCount` and the visuals into line with it. Only `fedCount` is saved here, so that a
 * half-filled load survives.
 */
#include "economy/farming/staged_station_feeder.h"

#include "core/save/save_attributes.h"
#include "economy/building/grid_placement_manager.h"
#include "economy/farming/staged_processing_station.h"
#include "interaction/controller/hands.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"

namespace cw {

void StagedStationFeeder::Describe(Schema<StagedStationFeeder>& schema)
{
    using Self = StagedStationFeeder;
    schema.Field("station", &Self::station);
    schema.Field("visuals", &Self::visuals);
    schema.Field("carryPrompt", &Self::carryPrompt);
    schema.Field("loadedPrompt", &Self::loadedPrompt);
    schema.Field("finishedPrompt", &Self::finishedPrompt);
    schema.Field("idlePrompt", &Self::idlePrompt);
    schema.Field("onItemAdded", &Self::onItemAdded);
    schema.Field("onStarted", &Self::onStarted);
    schema.Field("onCollected", &Self::onCollected);
    schema.Field("fedCount", &Self::fedCount, SaveFieldAttribute{}, SaveCallbackAttribute{"FollowStation"});
    schema.Action("AddCarriedItem", &Self::AddCarriedItem);
    schema.Action("AddItem", &Self::AddItem);
    schema.Action("StartStation", &Self::StartStation);
    schema.Action("Collect", &Self::Collect);
    schema.Action("FollowStation", &Self::FollowStation);
}

bool StagedStationFeeder::CanInteract()
{
    return station && !station->IsProcessing();
}

std::string StagedStationFeeder::GetPrompt()
{
    return CanInteract() ? KeyLabel::AppendAction(GetStateText(), actionName) : unavailablePrompt;
}

std::string StagedStationFeeder::GetStateText() const
{
    if (!station)
        return {};
    // Finished has to be asked first, here and in Interact, because `isLoaded` remains true until
    // the station is emptied.
    if (station->state == StationState::Finished)
        return finishedPrompt;
    if (isLoaded)
        return loadedPrompt;
    return Hands::AreFull() ? carryPrompt : idlePrompt;
}

void StagedStationFeeder::Interact()
{
    if (!station)
        return;
    if (station->state == StationState::Finished)
        Collect();
    else if (isLoaded)
        StartStation();
    else
        AddCarriedItem();
}

void StagedStationFeeder::OnRepeatTick()
{
    // With a load only partly in, the tick does nothing, so it does not take what the player
    // carries. With a full one, Interact starts or collects; while the station is processing,
    // StartProcessing refuses.
    if (fedCount >= VisualCount())
        Interact();
}

bool StagedStationFeeder::TryInsertProduct(int id)
{
    // A partly fed station is still Empty, so a belt can go on filling it up to the last item.
    if (id != FeedProduct || !station || station->state != StationState::Empty)
        return false;
    AddItem();
    return true;
}

void StagedStationFeeder::AddCarriedItem()
{
    if (!Hands::AreFull())
        return;
    Hands::Empty();
    AddItem();
}

void StagedStationFeeder::AddItem()
{
    // With three visuals, the first two items only show theirs. The third makes the count 3 and
    // loads the station, whose `onLoaded` then sets `isLoaded` through FollowStation. With no
    // visuals, a single item is enough.
    if (fedCount < VisualCount())
        SetActive(visuals[fedCount++], true);
    if (fedCount >= VisualCount() && station)
        station->Load();
    // Last, so that a listener that saves finds the station loaded.
    onItemAdded.Invoke();
}

void StagedStationFeeder::StartStation()
{
    if (station && station->StartProcessing())
        onStarted.Invoke();
}

void StagedStationFeeder::Collect()
{
    // The station raises its own `onCollected` inside this call, so the count and visuals are
    // already cleared when the build piece is added and this feeder's event fires.
    if (!station || !station->Collect())
        return;
    GridPlacementManager::AddCountStatic(1);
    onCollected.Invoke();
}

void StagedStationFeeder::Awake()
{
    StationInteractable::Awake();
    // Has to come before the listeners are added, or a station found on the object would not be
    // followed.
    if (!station)
        station = GetComponent<StagedProcessingStation>();
    if (station)
        for (Event<>* changed : {&station->onLoaded, &station->onCollected, &station->restored})
            changed->AddListener(this, &StagedStationFeeder::FollowStation);
}

void StagedStationFeeder::Start()
{
    StationInteractable::Start();
    // Brings the visuals into line with the station even if none of its events has fired yet.
    FollowStation();
}

void StagedStationFeeder::FollowStation()
{
    isLoaded = station && station->state != StationState::Empty;
    // Loaded, Processing and Finished all mean a full load. With an Empty station and three
    // visuals, a saved count of 2 is kept, but 3 becomes 0, since a full count would already have
    // loaded it.
    if (isLoaded)
        fedCount = VisualCount();
    else if (fedCount < 0 || fedCount >= VisualCount())
        fedCount = 0;
    for (int index = 0; index < VisualCount(); ++index)
        SetActive(visuals[index], index < fedCount);
}

}  // namespace cw
