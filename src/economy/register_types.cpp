#include "economy/register_types.h"

#include "economy/items/item_definition.h"
#include "economy/progression/progression_registry.h"
#include "economy/wallet/money_wallet.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterEconomyTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<ItemDefinition>("ItemDefinition");
    RegisterType<ProgressionRegistry>("ProgressionRegistry");
    RegisterType<MoneyWallet>("MoneyWallet");
}

}  // namespace cw
