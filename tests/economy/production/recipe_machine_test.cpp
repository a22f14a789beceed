#include "economy/factory_test.h"
#include "economy/production/recipe_machine.h"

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
    const auto machine =
        AddMachine("outputCapacity: 4, recipes: [{results: [{product: felt}, {product: fluff, count: 2}]}]");
    game.Run(5);
    EXPECT_THAT(machine->Outputs(), ElementsAre(Felt, Fluff, Fluff, Felt, Fluff, Fluff));
    for (const int id : {Felt, Fluff, Fluff})
        EXPECT_EQ(machine->TakeProduct(), id);
    game.Run(5);
    EXPECT_EQ(machine->Outputs().size(), 6u);
}

TEST_F(Crafting, StopsEverywhereWhenDemandExceedsASupplyThatIsNeverWithdrawn)
{
    const auto generator = Place<PowerGenerator>("generator");
    const auto first = Place<RecipeMachine>("assembler");
    Place<RecipeMachine>("assembler");
    game.Step(2);
    Destroy(generator->gameObject);
    game.Step(2);
    EXPECT_TRUE(first->Enabled()) << "10 of 10";

    const auto spinner = Place<RecipeMachine>("fluff_spinner");
    game.Run(3);
    EXPECT_FALSE(first->Enabled());
    EXPECT_FALSE(spinner->HasProduct());
    EXPECT_TRUE(player.Sees("2 kW"));

    Place<PowerGenerator>("generator");
    game.Run(2);
    EXPECT_TRUE(spinner->HasProduct());
}

}  // namespace
}  // namespace cw
