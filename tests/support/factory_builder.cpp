/*
 * Lays out rows of machines joined by belts and loads every belt at once, so a scene starts at its
 * working load with no time to warm up. Both public builders go through BuildLines, which repeats
 * BuildLine and raises the power supply for each line. BuildLine places one machine after another,
 * links each to the one before and fills the belt between them. A single flag decides whether the
 * line flows or stands still. Ports are taken in the order of linking, so a machine has to be
 * placed before Link can use it.
 */
#include "support/factory_builder.h"

#include "economy/conveyors/conveyor_ports.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/production/power_grid.h"
#include "economy/production/recipe_machine.h"
#include "economy/products/product_sell_container.h"
#include "interaction/interactables/money_collect_station.h"
#include "platform/assets/resources.h"
#include "platform/splines/spline_container.h"

namespace cw::FactoryBuilder {
namespace {

constexpr int ProductsPerBelt = 10;
constexpr int Fluff = 0, Felt = 1;
constexpr float MachineGap = 13.5f, LineGap = 1.9f;

template <class Port>
Port& FirstFree(const GameObject& machine)
{
    // BuildLine links each machine onward just once, so one with several outputs uses the first
    // free one and leaves the others unconnected.
    for (const Ref<Port>& port : machine.GetComponentsInChildren<Port>())
        if (port->IsFree())
            return *port;
    throw std::runtime_error(machine.Name() + " has no free port");
}

/// Sets the pace at which a belt carries just ten products.
void PaceRecipe(RecipeMachine& machine, const SplineConveyor& belt, float length)
{
    ProductRecipe& recipe = machine.recipes.front();
    // The time to cross the belt, split by ten. A length of 11.8 at a speed of 2 takes 5.9 s, so a
    // product is due every 0.59 s.
    recipe.duration = length / belt.speed / ProductsPerBelt;
    for (ProductStack& ingredient : recipe.ingredients)
        ingredient.count = 1;
}

/// Puts products on the belt as close as they may stand, from its far end back to its start.
void FillToTheBrim(SplineConveyor& belt, int product)
{
    // AddItemAt takes a share of the belt's length, so the spacing is turned into one. With a gap
    // of 0.05 and 20 slots, the first product goes to 0.05 and the last to 1.
    const float gap = belt.spacing / belt.GetComponent<SplineContainer>()->CalculateLength();
    for (int index = belt.SlotCount() - 1; index >= 0; --index)
        belt.AddItemAt(product, 1 - gap * static_cast<float>(index));
}

void BuildLine(Vector3 start, bool jammed)
{
    constexpr float beltLength = MachineGap - 1.7f;
    Ref<GameObject> previous = Place("fluff_spinner", start);
    int product = Fluff;
    for (const char* name : {"pass_through", "splitter", "press", "pass_through", "sell_container"}) {
        const auto next = Place(name, previous->transform->Position() + Vector3::Right * MachineGap);
        const auto belt = Link(previous, next);
        if (const auto machine = previous->GetComponent<RecipeMachine>()) {
            PaceRecipe(*machine, *belt, beltLength);
            // `product` is what leaves `previous`. A machine without a RecipeMachine keeps the
            // value, so its belt carries the same product as the belt before.
            product = machine->recipes.front().ingredients.empty() ? Fluff : Felt;
        }
        if (jammed) {
            FillToTheBrim(*belt, product);
        } else {
            // Products stand in the middle of their tenth of the belt: 0.05, 0.15 and so on up to
            // 0.95.
            for (int index = 0; index < ProductsPerBelt; ++index)
                belt->AddItemAt(product, (static_cast<float>(index) + 0.5f) / ProductsPerBelt);
        }
        previous = next;
    }
    if (!jammed) {
        previous->GetComponentInChildren<MoneyCollectStation>()->SetState(true);
        return;
    }
    const auto bin = previous->GetComponent<ProductSellContainer>();
    // The insertion is the whole work of this loop, which ends at the first product the bin
    // refuses.
    while (bin->TryInsertProduct(product)) {
    }
}

void BuildLines(int beltCount, Vector3 corner, bool jammed)
{
    constexpr int beltsPerLine = 5;
    constexpr float powerPerLine = 5;
    // Whole lines only: a count of 12 gives two lines with ten belts.
    for (int line = 0; line < beltCount / beltsPerLine; ++line) {
        BuildLine(corner + Vector3::Forward * (LineGap * static_cast<float>(line)), jammed);
        PowerGrid::Instance()->supply += powerPerLine;
    }
}

}  // namespace

Ref<GameObject> Place(std::string_view machine, Vector3 position)
{
    return Instantiate(Resources::LoadPrefab(Format("machines/{}", machine)), position, Quaternion::Identity);
}

Ref<SplineConveyor> Link(Ref<GameObject> from, Ref<GameObject> to)
{
    const auto belt = Instantiate(Resources::LoadPrefab("factory/belt"))->GetComponent<SplineConveyor>();
    belt->Connect(FirstFree<ConveyorOutputPort>(*from), FirstFree<ConveyorInputPort>(*to));
    return belt;
}

void BuildBusyFactory(int beltCount, Vector3 corner)
{
    BuildLines(beltCount, corner, /*jammed=*/false);
}

void BuildJammedFactory(int beltCount, Vector3 corner)
{
    BuildLines(beltCount, corner, /*jammed=*/true);
}

int CountRidingProducts()
{
    int count = 0;
    for (const Ref<SplineConveyor>& belt : FindObjectsOfType<SplineConveyor>())
        count += static_cast<int>(belt->Items().size());
    return count;
}

}  // namespace cw::FactoryBuilder
