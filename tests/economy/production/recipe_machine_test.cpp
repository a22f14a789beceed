/*
 * Checks what a recipe machine accepts, what it makes and how much power it claims. Three tests
 * build a bare machine from YAML and read its events back as one string, so their order counts as
 * well. The last works on placed machines and compares the grid's two sums after building,
 * demolishing and restarting.
 */
#include "economy/factory_test.h"
#include "economy/production/recipe_machine.h"
#include "world/creatures/damageable.h"

namespace cw {
namespace {

using testing::ElementsAre;

class Crafting : public FactoryTest {
protected:
    std::string events;

    Ref<RecipeMachine> AddMachine(const std::string& fields)
    {
        const auto machine = game.Add<RecipeMachine>(
            "- {name: Machine, components: {ConveyorInputPort: {}, RecipeMachine: {" + fields + "}}}");
        machine->onCraftStarted.AddListener(machine, [this] { events += "start "; });
        machine->onCraftFinished.AddListener(machine, [this] { events += "finish "; });
        machine->onMismatch.AddListener(machine, [this] { events += "mismatch "; });
        machine->onMismatchCleared.AddListener(machine, [this] { events += "cleared "; });
        return machine;
    }
};

TEST_F(Crafting, TakesOnlyWhatCanStillBecomeOneRecipe)
{
    // The felt taken first rules out the plushie recipe, and product 99 belongs to no recipe. The
    // second felt raises no event while a mismatch already stands; offered again after the fluff
    // has cleared it, it does. The third fluff is refused in silence, since two are held and that
    // is the cap.
    const auto machine = AddMachine(R"(maxPerProduct: 2, recipes: [
        {ingredients: [{product: fluff, count: 2}, {product: felt}]}, {ingredients: [{product: plushie}]}])");
    const struct {
        int id;
        bool accepted;
        const char* events;
    } offers[] = {{Felt, true, ""},   {99, false, ""},           {Plushie, false, "mismatch "},
                  {Felt, false, ""},  {Fluff, true, "cleared "}, {Fluff, true, ""},
                  {Fluff, false, ""}, {Felt, false, "mismatch "}};
    for (const auto& offer : offers) {
        EXPECT_EQ(machine->TryInsertProduct(offer.id), offer.accepted) << &offer - offers;
        EXPECT_EQ(std::exchange(events, ""), offer.events) << &offer - offers;
    }
    machine->GetComponent<ConveyorInputPort>()->SetLinkedPort(nullptr);
    EXPECT_EQ(events, "cleared ");
}

TEST_F(Crafting, MakesTheFirstReadyRecipeAndConsumesAtItsEnd)
{
    const auto machine = AddMachine(R"(recipes: [
        {ingredients: [{product: fluff}], results: [{product: plushie}]},
        {ingredients: [{product: fluff}, {product: felt}], results: [{product: felt}]}])");
    // Both recipes are ready once the fluff is in, and the first in the list wins. Three steps,
    // 0.375 s, leave both ingredients in place; the fourth, at 0.5 s, takes the fluff and puts out
    // the plushie.
    machine->TryInsertProduct(Felt);
    machine->TryInsertProduct(Fluff);
    game.Step(3, 0.125f);
    EXPECT_EQ(machine->Inputs().size(), 2u);
    EXPECT_EQ(machine->TakeProduct(), NoProduct);
    game.Step(1, 0.125f);
    EXPECT_EQ(machine->Inputs().size(), 1u);
    EXPECT_EQ(machine->TakeProduct(), Plushie);
    EXPECT_EQ(events, "start finish ");
}

TEST_F(Crafting, PausesWhileItsOutputIsFullButFinishesAWholeBatch)
{
    // A batch is three products. With three waiting, still under the capacity of 4, another batch
    // starts and brings the count to six; there it stops until three are taken.
    const auto machine =
        AddMachine("outputCapacity: 4, recipes: [{results: [{product: felt}, {product: fluff, count: 2}]}]");
    game.Run(5);
    EXPECT_THAT(machine->Outputs(), ElementsAre(Felt, Fluff, Fluff, Felt, Fluff, Fluff));
    for (const int id : {Felt, Fluff, Fluff})
        EXPECT_EQ(machine->TakeProduct(), id);
    game.Run(5);
    EXPECT_EQ(machine->Outputs().size(), 6u);
}

TEST_F(Crafting, TheGridAddsUpWhatStandsThroughMovesAndRestarts)
{
    const auto balance = [] { return std::pair(PowerGrid::Instance()->supply, PowerGrid::Instance()->demand); };
    const auto demolish = [&](const Component& part) {
        part.GetComponentInParent<Damageable>()->Die();
        // The step lets the destruction take effect before the sums are read.
        game.Step();
    };
    Place<PowerGenerator>("generator");
    const auto assembler = Place<RecipeMachine>("assembler", {4, 0, 0});
    auto spinner = Place<RecipeMachine>("fluff_spinner", {8, 0, 0});
    for (const float z : {4.0f, 8.0f, 12.0f}) {
        demolish(*spinner);
        spinner = Place<RecipeMachine>("fluff_spinner", {8, 0, z});
        game.Step();
    }
    demolish(*Place<PowerGenerator>("generator", {-4, 0, 0}));
    game.Run(3);
    EXPECT_EQ(balance(), std::pair(10.0f, 7.0f));
    EXPECT_TRUE(spinner->HasProduct());
    EXPECT_TRUE(player.Sees("2 kW"));

    Place<RecipeMachine>("press", {12, 0, 0});
    game.Step(2);
    // Demand equal to supply still runs. The next press asks for 3 more, and 13 against 10 stops
    // the assembler and the spinner, whose share stays in the demand.
    EXPECT_EQ(balance(), std::pair(10.0f, 10.0f));
    EXPECT_TRUE(assembler->Enabled());
    Place<RecipeMachine>("press", {16, 0, 0});
    game.Step(2);
    EXPECT_FALSE(assembler->Enabled());
    EXPECT_FALSE(spinner->Enabled());
    EXPECT_EQ(balance(), std::pair(10.0f, 13.0f));

    game.Restart(Scene);
    game.Step(2);
    EXPECT_EQ(balance(), std::pair(10.0f, 13.0f));
    // The second press is looked up by its x of 16 among the machines that the restart brought
    // back.
    for (const Ref<RecipeMachine>& machine : FindObjectsOfType<RecipeMachine>())
        if (machine->transform->Position().x == 16)
            demolish(*machine);
    game.Step();
    EXPECT_EQ(balance(), std::pair(10.0f, 10.0f));
    EXPECT_TRUE(FindObjectOfType<RecipeMachine>()->Enabled());
}

}  // namespace
}  // namespace cw
