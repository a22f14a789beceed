/*
 * Runs randomly built factories and checks that no product is lost or doubled. Build places
 * machines and links them by belts, and from then on a running balance is kept from the crafts
 * that finish. After each round, whatever the balance holds beyond the products still found in
 * machines, queues, holders and belts must equal in worth what the bins hold and the wallet has
 * received. The seed is set before anything is built, so a failing round can be repeated.
 */
#include "economy/factory_test.h"
#include "economy/production/recipe_machine.h"
#include "economy/products/product_catalog.h"
#include "economy/products/product_nodes.h"
#include "economy/products/product_sell_container.h"
#include "economy/wallet/money_wallet.h"
#include "platform/math/random.h"

namespace cw {
namespace {

/// Every recipe is known, so a count of each product can be kept from the machines' events alone.
class SeededFactory : public FactoryTest, public testing::WithParamInterface<int> {
protected:
    // Indexed by product id. Access goes through at(), so an id outside 0 to 2 throws instead of
    // spoiling a neighbour's count.
    std::array<int, 3> madeLessConsumed{};

    void Build()
    {
        constexpr std::array kinds{"fluff_spinner", "fluff_spinner", "press",        "splitter",
                                   "splitter",      "assembler",     "pass_through", "sell_container"};
        // 48 places over 8 kinds give each kind's entry six turns. Kinds without a RecipeMachine
        // give null here and have no crafts to book.
        for (int index = 0; index < 48; ++index) {
            const Vector3 position{Random::Range(-8.0f, 8.0f), 0, Random::Range(-8.0f, 8.0f)};
            if (const auto machine = Place<RecipeMachine>(kinds[index % kinds.size()], position))
                machine->onCraftFinished.AddListener(machine, [this, machine] { Book(machine->recipes.front()); });
        }
        auto inputs = FindObjectsOfType<ConveyorInputPort>();
        for (const Ref<ConveyorOutputPort>& output : FindObjectsOfType<ConveyorOutputPort>()) {
            if (inputs.empty())
                break;
            // An input is struck off once linked, so no input gets two belts. Outputs left over
            // when the inputs run out stay unlinked and back up.
            const auto input = inputs.begin() + Random::Range(0, static_cast<int>(inputs.size()));
            FactoryBuilder::Link(output->gameObject, (*input)->gameObject)->speed = Random::Range(1.0f, 8.0f);
            inputs.erase(input);
        }
    }
    void Book(const ProductRecipe& recipe)
    {
        // Ingredients and results are booked together when a craft ends. The balance therefore
        // holds only if a machine still lists its ingredients among its inputs during the craft.
        for (const ProductStack& stack : recipe.ingredients)
            madeLessConsumed.at(stack.product->id) -= stack.count;
        for (const ProductStack& stack : recipe.results)
            madeLessConsumed.at(stack.product->id) += stack.count;
    }
    /// What was made and is neither consumed, held nor riding. It can only have gone into a sell bin.
    std::array<int, 3> Unaccounted() const
    {
        std::array<int, 3> left = madeLessConsumed;
        for (const auto& machine : FindObjectsOfType<RecipeMachine>()) {
            for (const ProductStack& stack : machine->Inputs())
                left.at(stack.product->id) -= stack.count;
            for (const int id : machine->Outputs())
                --left.at(id);
        }
        for (const auto& queue : FindObjectsOfType<ProductQueue>())
            for (const int id : queue->ids)
                --left.at(id);
        for (const auto& holder : FindObjectsOfType<ProductHolder>())
            if (holder->HasProduct())
                --left.at(holder->productId);
        for (const auto& belt : Belts())
            for (const ConveyorItemSlot& slot : belt->Items())
                --left.at(slot.productId);
        return left;
    }
};

TEST_P(SeededFactory, ConservesProductsUnderBackPressureAndPowerCuts)
{
    Random::Seed(GetParam());
    Build();
    const auto bins = FindObjectsOfType<ProductSellContainer>();
    for (int round = 0; round < 40; ++round) {
        // No supply is a power cut. Machines then stop at any point of a craft, which must not
        // upset the balance.
        PowerGrid::Instance()->supply = Random::Range(0, 5) == 0 ? 0 : 1000;
        game.Step(60, Random::Range(0.01f, 0.25f));
        // Selling moves worth from a bin to the wallet, so the sum below stays the same.
        if (round % 4 == 0)
            bins[Random::Range(0, static_cast<int>(bins.size()))]->SellAll();

        int soldWorth = static_cast<int>(MoneyWallet::Instance()->Money());
        for (const auto& bin : bins)
            soldWorth += bin->Total();
        const auto [fluff, felt, plushies] = Unaccounted();
        // A negative number means that more of a product exists than was made. The sum below could
        // hide that if another product made up for it.
        ASSERT_GE(std::min({fluff, felt, plushies}), 0);
        // The products are worth 1, 5 and 15, so 2 fluff, 1 felt and 1 plushie have to show as 22.
        // The wallet has to start at 0 for this.
        ASSERT_EQ(fluff + 5 * felt + 15 * plushies, soldWorth) << "in round " << round;
    }
    EXPECT_GT(MoneyWallet::Instance()->Money(), 0);
    // At least one belt has to be full at the end, or the run would say little about back
    // pressure.
    EXPECT_TRUE(
        std::ranges::any_of(Belts(), [](const auto& belt) { return std::ssize(belt->Items()) == belt->SlotCount(); }));
    for (const auto& bin : bins)
        bin->SellAll();
    // Once the bins are empty, the products shown must be those on belts, with no stray model left
    // behind.
    EXPECT_EQ(ShownProducts(), FactoryBuilder::CountRidingProducts());
}

INSTANTIATE_TEST_SUITE_P(Conveyor, SeededFactory, testing::Values(1, 2, 3));

}  // namespace
}  // namespace cw
