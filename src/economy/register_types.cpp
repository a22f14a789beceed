/*
 * Registers the economy's types with the scene platform, each under a name given as a string. It
 * is one flat list, run from top to bottom, with no conditions and no state of its own. Where a
 * type is registered with a base, that base is the second template argument, and the order of the
 * lines matters for those types. A new component of the economy needs its header among the
 * includes and a line in the list.
 */
#include "economy/register_types.h"

#include "economy/achievements/achievement_notice.h"
#include "economy/achievements/achievement_triggers.h"
#include "economy/achievements/activity_counter.h"
#include "economy/achievements/counter_label.h"
#include "economy/building/build_view.h"
#include "economy/building/grid_placement_manager.h"
#include "economy/building/placeable_definition.h"
#include "economy/building/placed_object.h"
#include "economy/building/placement_ghost.h"
#include "economy/building/placement_overlap_sensor.h"
#include "economy/collection/category_container_map.h"
#include "economy/collection/collection_display.h"
#include "economy/collection/item_slot_view.h"
#include "economy/conveyors/conveyor_build_tool.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/conveyors/conveyor_tool_prompt_switcher.h"
#include "economy/farming/grow_plot.h"
#include "economy/farming/grow_plot_interactable.h"
#include "economy/farming/produce_counter.h"
#include "economy/farming/staged_processing_station.h"
#include "economy/farming/staged_station_feeder.h"
#include "economy/farming/staged_station_interactable.h"
#include "economy/income/payout_console.h"
#include "economy/income/slot_generator_interactable.h"
#include "economy/income/slot_income_generator.h"
#include "economy/items/item_definition.h"
#include "economy/production/power_grid.h"
#include "economy/production/recipe_machine.h"
#include "economy/products/alternating_product_splitter.h"
#include "economy/products/product_catalog.h"
#include "economy/products/product_nodes.h"
#include "economy/products/product_sell_container.h"
#include "economy/progression/goal_line.h"
#include "economy/progression/hint_tally.h"
#include "economy/progression/persistent_collectible.h"
#include "economy/progression/persistent_unlock_object.h"
#include "economy/progression/progression_registry.h"
#include "economy/progression/unlock_pickup.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_pedestal_interactable.h"
#include "economy/shop/item_store.h"
#include "economy/shop/parcel_stack.h"
#include "economy/shop/shop_item_row.h"
#include "economy/shop/shop_list_view.h"
#include "economy/upgrades/player_level.h"
#include "economy/upgrades/upgrade_manager.h"
#include "economy/upgrades/upgrade_scaled_timer.h"
#include "economy/wallet/money_wallet.h"
#include "platform/scene/register_type.h"

namespace cw {

// Some bases named below, such as Interactable, are not registered in this function, so by the
// rule on order they have to be registered before it is called.
void RegisterEconomyTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<ItemDefinition>("ItemDefinition");
    // Derives from Behaviour and Singleton, yet names neither here; HintTally and GoalLine, which
    // derive straight from Behaviour, also go without a base argument.
    RegisterType<ProgressionRegistry>("ProgressionRegistry");
    RegisterType<HintTally>("HintTally");
    RegisterType<GoalLine>("GoalLine");
    RegisterType<MoneyWallet>("MoneyWallet");
    RegisterType<AchievementNotice>("AchievementNotice");
    // UnlockPickup searches the scene for this type to count the pickups of a visit.
    RegisterType<AchievementTrigger>("AchievementTrigger");
    RegisterType<OneTimeAchievementTrigger>("OneTimeAchievementTrigger");
    RegisterType<AchievementUnlocker>("AchievementUnlocker");
    RegisterType<SteamAchievementUnlocker>("SteamAchievementUnlocker");
    RegisterType<ActivityCounter>("ActivityCounter");
    // Has no header of its own name among the includes, which do not match this list one to one.
    // Check what a header declares before removing it as unused.
    RegisterType<CounterAsset>("CounterAsset");
    RegisterType<CounterLabel>("CounterLabel");
    RegisterType<CategoryContainerMap>("CategoryContainerMap");
    RegisterType<CollectionDisplay>("CollectionDisplay");
    RegisterType<ItemSlotView>("ItemSlotView");
    // The string is written apart from the type, so renaming the class in code leaves the
    // registered name as it was until the string is changed too.
    RegisterType<PayoutConsole, Interactable>("PayoutConsole");
    // Its base is CarryInteractable, not the plain Interactable of the line above; the argument
    // has to follow the class's own declaration.
    RegisterType<SlotGeneratorInteractable, CarryInteractable>("SlotGeneratorInteractable");
    // AlternatingBlinker is another base that this function does not register itself.
    RegisterType<SlotRunner, AlternatingBlinker>("SlotRunner");
    RegisterType<SlotIncomeGenerator>("SlotIncomeGenerator");
    RegisterType<ItemPedestal>("ItemPedestal");
    RegisterType<ItemPedestalInteractable, Interactable>("ItemPedestalInteractable");
    RegisterType<ParcelStack>("ParcelStack");
    RegisterType<StackedParcel>("StackedParcel");
    // ItemPedestal, registered earlier, reaches the store through ItemStore::Instance() when it is
    // used, not as a base, so the order of these two is free.
    RegisterType<ItemStore>("ItemStore");
    RegisterType<ShopItemRow>("ShopItemRow");
    // UnlockPickup looks for this view after a pickup and refreshes it if one is found.
    RegisterType<ShopListView>("ShopListView");
    RegisterType<PlayerLevel>("PlayerLevel");
    RegisterType<UpgradeDefinition>("UpgradeDefinition");
    RegisterType<UpgradeManager>("UpgradeManager");
    RegisterType<UpgradeScaledTimer>("UpgradeScaledTimer");
    RegisterType<ProductDefinition>("ProductDefinition");
    RegisterType<ProductCatalog>("ProductCatalog");
    RegisterType<ProductHolder>("ProductHolder");
    RegisterType<ForwardingProductInput>("ForwardingProductInput");
    RegisterType<ProductQueue>("ProductQueue");
    RegisterType<IntIdComponent>("IntIdComponent");
    RegisterType<AlternatingProductSplitter>("AlternatingProductSplitter");
    RegisterType<ProductSellContainer>("ProductSellContainer");
    RegisterType<ProduceCounter>("ProduceCounter");
    RegisterType<StagedProcessingStation>("StagedProcessingStation");
    // The feeder's base is StationInteractable, while the station's own interactable on the next
    // line has Interactable.
    RegisterType<StagedStationFeeder, StationInteractable>("StagedStationFeeder");
    RegisterType<StagedStationInteractable, Interactable>("StagedStationInteractable");
    RegisterType<GrowPlotList>("GrowPlotList");
    RegisterType<GrowPlot>("GrowPlot");
    RegisterType<GrowPlotInteractable, Interactable>("GrowPlotInteractable");
    RegisterType<PlaceableDefinition>("PlaceableDefinition");
    RegisterType<PlacedObject>("PlacedObject");
    RegisterType<PlacementOverlapSensor>("PlacementOverlapSensor");
    RegisterType<PlacementGhost>("PlacementGhost");
    RegisterType<GridPlacementManager>("GridPlacementManager");
    RegisterType<BuildView>("BuildView");
    RegisterType<RecipeMachine>("RecipeMachine");
    RegisterType<PowerGrid>("PowerGrid");
    RegisterType<PowerGenerator>("PowerGenerator");
    RegisterType<PowerConsumer>("PowerConsumer");
    // Has to stay above the input and output ports, which name it as their base.
    RegisterType<ConveyorPort>("ConveyorPort");
    RegisterType<ConveyorInputPort, ConveyorPort>("ConveyorInputPort");
    RegisterType<ConveyorOutputPort, ConveyorPort>("ConveyorOutputPort");
    RegisterType<SplineConveyor>("SplineConveyor");
    RegisterType<ConveyorBuildTool>("ConveyorBuildTool");
    RegisterType<ConveyorToolPromptSwitcher>("ConveyorToolPromptSwitcher");
    // This type and the two after it derive from no other type in the list and serve as base to
    // none, so they could stand anywhere in it.
    RegisterType<UnlockPickup>("UnlockPickup");
    RegisterType<PersistentUnlockObject>("PersistentUnlockObject");
    RegisterType<PersistentCollectible>("PersistentCollectible");
}

}  // namespace cw
