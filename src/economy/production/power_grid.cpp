/*
 * Balances the power made by generators against the power wanted by consumers and switches the
 * consumers on or off together. Generators and consumers each add their share to the grid in
 * Start. The grid compares the two sums every frame and wakes the sleeping consumers when the
 * result changes. A powered consumer sleeps until then, while an unpowered one keeps updating to
 * show current figures.
 */
#include "economy/production/power_grid.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

// The pointer to member selects which sum to change, so the same code serves supply and demand. A
// second Add overwrites the record of the first, so Withdraw has to come between them.
void GridShare::Add(const Component& contributor, float PowerGrid::*gridSide, float contribution)
{
    grid = PowerGrid::Instance();
    if (!grid) {
        Log::Error("{} finds no PowerGrid in its scene", contributor.DebugName());
        return;
    }
    // Remembered so that Withdraw takes off the same amount from the same sum, even if the
    // contributor's own setting has changed since.
    side = gridSide;
    amount = contribution;
    (*grid).*side += amount;
}

void GridShare::Withdraw()
{
    // If the grid is gone there is nothing to correct. Clearing the reference afterwards makes a
    // repeated Withdraw do nothing.
    if (grid)
        (*grid).*side -= amount;
    grid = nullptr;
}

void PowerGrid::Describe(Schema<PowerGrid>& schema)
{
    // Ahead of the consumers, so that they all switch in the same frame.
    schema.ExecutionOrder(-1);
    schema.Field("supply", &PowerGrid::supply);
    schema.Field("demand", &PowerGrid::demand);
}

void PowerGrid::Awake()
{
    // The instance is set before the consumers wake, so that they look up this grid.
    TakeInstance();
    PowerConsumer::WakeAll();
}

void PowerGrid::Update()
{
    // An exact match is enough: 5 kW wanted and 5 made runs everything, while 6 wanted stops
    // everything. The exchange stores the new result and returns the old one, so consumers are
    // woken only on a change.
    const bool enough = demand <= supply;
    if (std::exchange(powered, enough) != enough)
        PowerConsumer::WakeAll();
}

void PowerGrid::OnDestroy()
{
    // Sleeping consumers would otherwise stay switched on without checking for a grid again.
    PowerConsumer::WakeAll();
}

std::string PowerGrid::Figures()
{
    const Ref<PowerGrid> grid = Instance();
    return grid ? Format("{} kW wanted, {} kW made", grid->demand, grid->supply) : "";
}

void PowerGenerator::Describe(Schema<PowerGenerator>& schema)
{
    schema.Field("stateObjects", &PowerGenerator::stateObjects);
    schema.Field("swapInterval", &PowerGenerator::swapInterval);
    schema.Field("output", &PowerGenerator::output);
    schema.Field("spinPart", &PowerGenerator::spinPart);
    schema.Field("spinSpeed", &PowerGenerator::spinSpeed);
    schema.Field("spinAxis", &PowerGenerator::spinAxis);
}

void PowerGenerator::Start()
{
    share.Add(*this, &PowerGrid::supply, output);
    // Swapping at once leaves one of the two objects on and the other off, whatever the scene had
    // shown.
    SwapState();
}

void PowerGenerator::Update()
{
    // The turn is multiplied on the right, so spinAxis is an axis of the part itself and turns
    // with it.
    if (spinPart)
        spinPart->SetLocalRotation(spinPart->LocalRotation() *
                                   Quaternion::AngleAxis(spinSpeed * Time::DeltaTime(), spinAxis));
    swapTimer += Time::DeltaTime();
    if (swapTimer >= swapInterval)
        SwapState();
}

void PowerGenerator::SwapState()
{
    swapTimer = 0;
    if (stateObjects.size() < 2)
        return;
    SetActive(stateObjects[stateIndex], false);
    stateIndex = 1 - stateIndex;
    SetActive(stateObjects[stateIndex], true);
}

void PowerConsumer::Describe(Schema<PowerConsumer>& schema)
{
    schema.Field("poweredBehaviours", &PowerConsumer::poweredBehaviours);
    schema.Field("consumption", &PowerConsumer::consumption);
    schema.Field("unpoweredObject", &PowerConsumer::unpoweredObject);
    schema.Field("poweredObject", &PowerConsumer::poweredObject);
    schema.Field("consumptionText", &PowerConsumer::consumptionText);
    schema.Field("shortfallText", &PowerConsumer::shortfallText);
}

void PowerConsumer::Start()
{
    share.Add(*this, &PowerGrid::demand, consumption);
    if (consumptionText)
        consumptionText->text = Format("{} kW", consumption);
}

void PowerConsumer::Update()
{
    const Ref<PowerGrid> grid = PowerGrid::Instance();
    // No grid counts as no power.
    const bool powered = grid && grid->powered;
    SetActive(poweredObject, powered);
    SetActive(unpoweredObject, !powered);
    // The whole yard shares one grid, which feeds all or nothing, so one machine too many stops them all: only the
    // figures say how much more is needed.
    if (shortfallText) {
        SetActive(shortfallText->gameObject, !powered);
        if (!powered)
            shortfallText->text = PowerGrid::Figures();
    }
    for (const Ref<Behaviour>& behaviour : poweredBehaviours)
        if (behaviour)
            behaviour->SetEnabled(powered);
    // Powered, all is switched as it stays until the grid changes. Unpowered, the figures may change every frame.
    if (powered) {
        // Listed before it sleeps, because WakeAll reaches only the consumers in this list.
        sleepers->emplace_back(this);
        Sleep();
    }
}

void PowerConsumer::WakeAll()
{
    // The list is emptied before anyone wakes, so a consumer that goes back to sleep joins a new
    // list and not the one being walked. Consumers destroyed while asleep are passed over.
    for (const Ref<PowerConsumer>& consumer : std::exchange(*sleepers, {}))
        if (consumer)
            consumer->Wake();
}

}  // namespace cw
