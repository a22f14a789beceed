#pragma once

#include "interaction/interactables/station_interactable.h"

namespace cw {

/// A station that leaves its work to wiring. While it is on, as with an automation module, it uses itself at each tick.
class EventStationInteractable : public StationInteractable {
public:
    Event<> onUsed;

    static void Describe(Schema<EventStationInteractable>& schema);

    bool CanInteract() override { return true; }
    void Interact() override { onUsed.Invoke(); }
    void OnRepeatTick() override { Interact(); }
};

}  // namespace cw
