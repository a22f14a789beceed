/*
 * Registers `onUsed`, which a use and a repeat tick both raise.
 */
#include "interaction/interactables/event_station_interactable.h"

#include "platform/scene/schema.h"

namespace cw {

void EventStationInteractable::Describe(Schema<EventStationInteractable>& schema)
{
    schema.Field("onUsed", &EventStationInteractable::onUsed);
}

}  // namespace cw
