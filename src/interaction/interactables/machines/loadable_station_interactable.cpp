/*
 * Serves a station through one door that first takes a critter in and afterwards gives catches
 * out. The station's loaded flag picks the direction, and its ready flag says whether a catch is
 * waiting. CanInteract guards both the prompt and the use, so the code behind it can rely on a
 * station being there. TryLoad and TryTake each change the station and the hands together, then
 * raise their event.
 */
#include "interaction/interactables/machines/loadable_station_interactable.h"

#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"
#include "world/machines/loadable_station.h"

namespace cw {

void LoadableStationInteractable::Describe(Schema<LoadableStationInteractable>& schema)
{
    using Self = LoadableStationInteractable;
    schema.Field("station", &Self::station);
    schema.Field("emptyText", &Self::emptyText);
    schema.Field("loadText", &Self::loadText);
    schema.Field("takeText", &Self::takeText);
    schema.Field("handsFullText", &Self::handsFullText);
    schema.Field("onLoaded", &Self::onLoaded);
    schema.Field("onTaken", &Self::onTaken);
}

bool LoadableStationInteractable::CanInteract()
{
    // An unloaded station is open whatever its ready flag says. A loaded one is open only when
    // ready, so the door is out of use while it works.
    return station && (!station->loaded || station->ready);
}

std::string LoadableStationInteractable::GetPrompt()
{
    if (!CanInteract())
        return {};
    // Past the check above, loaded also means ready, so there is something to take.
    if (station->loaded)
        return Hands::HaveNoRoom() ? handsFullText : takeText;
    return Hands::AreFull() ? loadText : emptyText;
}

bool LoadableStationInteractable::Interact()
{
    // CanInteract must stay first: it stops the null station that the rest of the line, TryLoad
    // and TryTake would dereference.
    return CanInteract() && (station->loaded ? TryTake() : TryLoad());
}

void LoadableStationInteractable::Awake()
{
    Interactable::Awake();
    FindMachine(station);
}

bool LoadableStationInteractable::TryLoad()
{
    // An unloaded station counts as usable even for empty hands, so that emptyText can be shown;
    // the use itself is refused here.
    if (!Hands::AreFull())
        return false;
    station->Load();
    Hands::Empty();
    onLoaded.Invoke();
    return true;
}

bool LoadableStationInteractable::TryTake()
{
    // Tested before TakeContent, so a catch is not removed when the hands cannot receive it.
    if (!Hands::CanTake())
        return false;
    station->TakeContent();
    Hands::Fill();
    onTaken.Invoke();
    return true;
}

}  // namespace cw
