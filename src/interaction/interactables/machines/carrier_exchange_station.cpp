/*
 * Works one carrier with a single key, moving one item per use in the direction that the hands
 * decide. CanInteract settles both whether a use is possible and which text is shown, and it
 * leaves that text in currentPrompt for GetPrompt to return. The prompt is therefore as fresh as
 * the last CanInteract call. Interact asks CanInteract again before it changes the carrier or the
 * hands.
 */
#include "interaction/interactables/machines/carrier_exchange_station.h"

#include "interaction/controller/hands.h"
#include "interaction/interactables/carry/carry_interactable.h"
#include "platform/scene/schema.h"
#include "world/machines/carrier_follower.h"

namespace cw {

void CarrierExchangeStation::Describe(Schema<CarrierExchangeStation>& schema)
{
    schema.Field("carrier", &CarrierExchangeStation::carrier);
}

bool CarrierExchangeStation::CanInteract()
{
    if (!carrier)
        return false;
    if (Hands::AreFull()) {
        // A full carrier still sets its text before the refusal, so the prompt can say why nothing
        // can be loaded.
        currentPrompt = carrier->IsFull() ? FullText : PutText;
        return !carrier->IsFull();
    }
    if (carrier->IsEmpty())
        return false;
    currentPrompt = Hands::HaveNoRoom() ? CarryInteractable::DefaultHandsFullPrompt : TakeText;
    return true;
}

void CarrierExchangeStation::Interact()
{
    // Rules out a missing carrier, loading a full one and unloading an empty one, so the calls
    // below need no checks.
    if (!CanInteract())
        return;
    if (Hands::AreFull()) {
        carrier->AddItem();
        Hands::Empty();
    } else if (Hands::CanTake()) {
        carrier->RemoveItem();
        Hands::Fill();
    }
}

void CarrierExchangeStation::Awake()
{
    StationInteractable::Awake();
    FindMachine(carrier);
}

}  // namespace cw
