/*
 * Sells the contents of a product container, either when the player uses the station or by itself
 * at a repeat tick. The two paths call different sale methods, which keeps the player's sales
 * apart from the yard's own.
 */
#include "interaction/interactables/money_collect_station.h"

#include "core/input/key_bindings.h"
#include "economy/products/product_sell_container.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"

namespace cw {

void MoneyCollectStation::Describe(Schema<MoneyCollectStation>& schema)
{
    schema.Field("container", &MoneyCollectStation::container);
}

bool MoneyCollectStation::CanInteract()
{
    // A container with a total of zero counts as nothing to sell, just like a missing one.
    return container && container->Total() > 0;
}

std::string MoneyCollectStation::GetPrompt()
{
    if (!CanInteract())
        return "Nothing to sell yet";
    // A total of 120 with the action on E reads "Sell everything for 120 [E]". The total is asked
    // again at each call, so the text follows the contents.
    return KeyLabel::Append(Format("Sell everything for {}", container->Total()),
                            KeyCodeName(KeyBindings::Instance()->GetKeyCode(actionName)));
}

void MoneyCollectStation::Interact()
{
    if (container)
        container->SellAll();
}

void MoneyCollectStation::OnRepeatTick()
{
    // Ticks do not pass through CanInteract here, so the container needs its own null check.
    if (container)
        container->SellAllBySelf();
}

}  // namespace cw
