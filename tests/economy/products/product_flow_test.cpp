/*
 * Sends products through a splitter and a sell container, then feeds faulty YAML to the loader.
 * Products arrive through TryInsertProduct, and the checks read where they went: the splitter's
 * two queues, the container's anchors or the wallet.
 */
#include "economy/factory_test.h"
#include "economy/products/alternating_product_splitter.h"
#include "economy/products/product_nodes.h"
#include "economy/products/product_sell_container.h"
#include "economy/wallet/money_wallet.h"

namespace cw {
namespace {

using Products = FactoryTest;

TEST_F(Products, AreDealtInTurnToTheLinkedOutputsOfASplitter)
{
    const auto splitter = Place<AlternatingProductSplitter>("splitter");
    const auto partner = Place<ConveyorInputPort>("pass_through");
    // Where each of four offers went; '-' is a refusal.
    const auto deal = [&](bool drainA, bool drainB) {
        std::string dealt;
        for (int offer = 0; offer < 4; ++offer) {
            const int inA = splitter->queueA->Count();
            // Queue A's count from before the offer tells the two apart: if it grew, the product
            // went to A, otherwise an accepted one went to B.
            dealt += !splitter->TryInsertProduct(Fluff) ? '-' : splitter->queueA->Count() > inA ? 'A' : 'B';
            if (drainA)
                splitter->queueA->TakeProduct();
            if (drainB)
                splitter->queueB->TakeProduct();
        }
        return dealt;
    };
    EXPECT_FALSE(splitter->TryInsertProduct(Fluff));
    EXPECT_FALSE(splitter->preferB);
    splitter->outputB->SetLinkedPort(partner);
    EXPECT_EQ(deal(true, true), "BBBB");
    splitter->outputA->SetLinkedPort(partner);
    EXPECT_EQ(deal(true, true), "ABAB");
    // Queue A keeps its first product, so the third offer finds it full and is refused. The
    // refusal still passes the turn on, and the fourth goes to B.
    EXPECT_EQ(deal(false, true), "AB-B");
    EXPECT_EQ(splitter->queueB->TakeProduct(), NoProduct);
    DestroyImmediate(partner);
    EXPECT_EQ(deal(true, true), "----");
}

TEST_F(Products, FillASellContainersAnchorsInRotationAndPayTheirWorth)
{
    const auto bin = game.Add<ProductSellContainer>(R"(
- name: Bin
  components: {ProductSellContainer: {anchors: [A, B, C]}}
  children: [{name: A, position: [1, 0, 0]}, {name: B, position: [2, 0, 0]}, {name: C, position: [3, 0, 0]}])");
    EXPECT_FALSE(bin->TryInsertProduct(99));
    bin->TryInsertProduct(Fluff);
    bin->TryInsertProduct(Felt);
    bin->SellAll();
    EXPECT_EQ(MoneyWallet::Instance()->Money(), 6);
    EXPECT_EQ(ShownProducts(), 0);

    for (const int id : {Plushie, Fluff, Fluff})
        EXPECT_TRUE(bin->TryInsertProduct(id));
    EXPECT_FALSE(bin->TryInsertProduct(Fluff));
    // The two products sold before took A and B. Selling does not reset the rotation, so the
    // plushie lands on C, at x = 3.
    EXPECT_EQ(GameObject::Find("/Plushie")->transform->Position().x, 3);
    EXPECT_EQ(bin->Total(), 17);

    // One shown product goes before its container does; the rest must go with the container.
    DestroyImmediate(GameObject::Find("/Fluff"));
    DestroyImmediate(bin->gameObject);
    EXPECT_EQ(ShownProducts(), 0);
}

TEST_F(Products, ThatMakeNoSenseAreRefusedAtLoad)
{
    // An id with a comma is refused because the registry reads its stored ids as a list separated
    // by commas.
    const std::pair<const char*, const char*> faults[] = {
        {"RecipeMachine: {recipes: [{results: [{count: 1}]}]}", "needs a product"},
        {"RecipeMachine: {recipes: [{ingredients: [{product: {id: -1, prefab: prefabs/products/felt}}]}]}", "negative"},
        {"RecipeMachine: {recipes: [{ingredients: [{product: {id: 4}}]}]}", "needs a prefab"},
        {"ProductQueue: {ids: [0, -1]}", "negative"},
        {"GameEventListener: {item: {unlockId: 'a,b'}}", "comma"},
        {"SplineConveyor: {spacing: 0}", "spacing"}};
    for (const auto& [component, complaint] : faults) {
        const std::string yaml = Format("- {{name: Faulty, components: {{{}}}}}", component);
        EXPECT_THAT([&] { game.Add(yaml); }, testing::ThrowsMessage<std::exception>(testing::HasSubstr(complaint)));
    }
}

}  // namespace
}  // namespace cw
