#pragma once

#include "interaction/interactables/station_interactable.h"

namespace cw {

class ProductSellContainer;

/// Sells what is in a container: when it is used and, while it is switched on, at every tick. A sale at a tick is the
/// yard's own, stored with the next autosave.
class MoneyCollectStation : public StationInteractable {
public:
    Ref<ProductSellContainer> container;

    static void Describe(Schema<MoneyCollectStation>& schema);

    bool CanInteract() override;
    std::string GetPrompt() override;
    void Interact() override;
    void OnRepeatTick() override;
};

}  // namespace cw
