/*
 * Fills machines with products, ends the game in different ways and checks what they hold when it
 * starts again. Contents puts the state of the press, holder, splitter and bin into one string, so
 * that a test can compare it before and after. Restart goes through a normal save, Abandon cuts
 * saving off first, and EditSave changes the file between two runs.
 */
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "economy/factory_test.h"
#include "economy/production/recipe_machine.h"
#include "economy/products/alternating_product_splitter.h"
#include "economy/products/product_catalog.h"
#include "economy/products/product_nodes.h"
#include "economy/products/product_sell_container.h"
#include "economy/wallet/money_wallet.h"
#include "interaction/interactables/machines/drone_dock_interactable.h"
#include "platform/assets/resources.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/storage/player_prefs.h"
#include "world/machines/collector_drone.h"
#include "world/machines/loadable_station.h"

#include <fmt/ranges.h>
#include <fstream>

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Machines of every kind that holds products, in a bare saved scene.
class Holdings : public FactoryTest {
protected:
    // Has to agree with the shipped sell_container, since a test fills the bin to exactly this
    // number and expects the next unit to be refused.
    static constexpr int BinCapacity = 36;
    static constexpr float Price = 5;  // Of a felt.

    void SetUp() override
    {
        // The base starts the scene, so it must run before anything is placed.
        FactoryTest::SetUp();
        Place<RecipeMachine>("press", {0, 0, 0});
        Place<ProductHolder>("pass_through", {4, 0, 0});
        Place<AlternatingProductSplitter>("splitter", {8, 0, 0});
        Place<ProductSellContainer>("sell_container", {12, 0, 0});
        PowerUp();
    }

    // None of the machines placed in SetUp is there to supply power, so the supply is set by hand,
    // and Restart does so again for the reloaded grid.
    void PowerUp()
    {
        constexpr float plenty = 100;
        PowerGrid::Instance()->supply = plenty;
        game.Step();
    }

    // These look the machine up at each call, because a reference taken before a restart belongs
    // to the scene that has ended.
    static Ref<RecipeMachine> Press() { return FindObjectOfType<RecipeMachine>(); }
    static Ref<ProductHolder> Holder() { return FindObjectOfType<ProductHolder>(); }
    static Ref<AlternatingProductSplitter> Splitter() { return FindObjectOfType<AlternatingProductSplitter>(); }
    static Ref<ProductSellContainer> Bin() { return FindObjectOfType<ProductSellContainer>(); }
    static float Money() { return MoneyWallet::Instance()->Money(); }

    /// Everything that the machines hold, and what the bin shows.
    static std::string Contents()
    {
        // Writes one id for each unit, so a stack of two Fluff reads [0, 0].
        std::vector<int> inputs;
        for (const ProductStack& stack : Press()->Inputs())
            inputs.insert(inputs.end(), static_cast<std::size_t>(stack.count), stack.product->id);
        return Format("press {} -> {}; holder {}; splitter {} {}; bin {} worth {}, showing {}", inputs,
                      Press()->Outputs(), Holder()->productId, Splitter()->queueA->ids, Splitter()->queueB->ids,
                      Bin()->Held(), Bin()->Total(), ShownProducts());
    }

    void Restart()
    {
        game.Restart(Scene);
        PowerUp();
    }

    /// Ends the run as a kill would: the world is not saved again, though the preferences may be.
    void Abandon()
    {
        // Sealing must come before Quit, which would otherwise store the world. Unlike Restart,
        // this does not call PowerUp, so a test that needs power afterwards must do so.
        SaveSystem::Seal();
        game.Quit();
        game.Start(Scene);
        game.Step();
    }

    // Call this between Quit and Start, when the game neither writes the file nor has read it yet.
    void EditSave(const std::function<void(SpawnedObjectRecord&)>& edit)
    {
        const auto file = game.options.dataFolder / "save.json";
        std::ifstream in(file);
        std::optional<SaveData> data = SaveData::FromText(std::string(std::istreambuf_iterator<char>(in), {}));
        ASSERT_TRUE(data);
        for (SceneSaveData& scene : data->scenes)
            for (SpawnedObjectRecord& record : scene.spawned)
                edit(record);
        // The old text has been read in full by now, so truncating the file loses nothing. The
        // temporary stream closes at the end of the statement, which leaves the file complete for
        // the next start.
        std::ofstream(file) << data->ToText();
    }
};

TEST_F(Holdings, AreKeptAcrossARestartAndARecipeCarriesOnWhereItWas)
{
    Press()->TryInsertProduct(Fluff);
    Press()->TryInsertProduct(Fluff);
    game.Run(1.2f);
    Press()->TryInsertProduct(Fluff);
    Press()->TryInsertProduct(Fluff);
    // The second pair is 0.6 s into a recipe of 1 s. Its inputs stay listed until it is done,
    // hence [0, 0] beside the first Felt.
    game.Run(0.6f);
    Holder()->SetProduct(Felt);
    Splitter()->queueA->Enqueue(Fluff);
    Splitter()->queueB->Enqueue(Felt);
    for (const int id : {Fluff, Felt, Plushie})
        Bin()->TryInsertProduct(id);
    const std::string before = Contents();
    // The bin's worth is 1 + 5 + 15 = 21, and the three products shown are its own.
    EXPECT_EQ(before, "press [0, 0] -> [1]; holder 1; splitter [0] [1]; bin [0, 1, 2] worth 21, showing 3");

    Restart();
    EXPECT_EQ(Contents(), before);
    game.Run(0.3f);
    EXPECT_THAT(Press()->Outputs(), ElementsAre(Felt)) << "the recipe had 0.4 s to go";
    // That makes 0.5 s since the restart, enough for the 0.4 s that were left but not for a recipe
    // begun anew.
    game.Run(0.2f);
    EXPECT_THAT(Press()->Outputs(), ElementsAre(Felt, Felt));
    EXPECT_THAT(Press()->Inputs(), IsEmpty());
}

TEST_F(Holdings, AFullBinShowsWhatItHoldsAfterARestartAndTakesNoMore)
{
    for (int unit = 0; unit < BinCapacity; ++unit)
        ASSERT_TRUE(Bin()->TryInsertProduct(Felt));
    Restart();
    EXPECT_EQ(ShownProducts(), BinCapacity);
    EXPECT_FALSE(Bin()->TryInsertProduct(Felt));
    // The bin must pay for units restored from the save just as for those inserted in this run: 36
    // * 5 = 180.
    Bin()->SellAll();
    EXPECT_EQ(Money(), BinCapacity * Price);
    EXPECT_EQ(ShownProducts(), 0);
    EXPECT_TRUE(Bin()->TryInsertProduct(Felt));
}

TEST_F(Holdings, ASaleReachesTheDiskWholeOrNotAtAll)
{
    struct Case {
        const char* when;
        int framesAfterTheSale;
        float moneyAfterRestart;
        int heldAfterRestart;
    };
    // A sale empties the bin in the world and fills the wallet in the preferences, and one commit stores both.
    for (const Case& each :
         {Case{"ended before the frame did", 0, 0, 2}, Case{"ended a frame later", 1, 2 * Price, 0}}) {
        SCOPED_TRACE(each.when);
        // The second case starts with the 10 earned in the first, so the wallet is cleared. The
        // save and the step below then store a known state: no money and two Felt in the bin.
        MoneyWallet::Instance()->SetMoney(0);
        Bin()->SellAll();
        Bin()->TryInsertProduct(Felt);
        Bin()->TryInsertProduct(Felt);
        SaveSystem::SaveActiveScene();
        game.Step();

        Bin()->SellAll();
        game.Step(each.framesAfterTheSale);
        Abandon();

        EXPECT_EQ(Money(), each.moneyAfterRestart);
        EXPECT_EQ(std::ssize(Bin()->Held()), each.heldAfterRestart);
        EXPECT_EQ(ShownProducts(), each.heldAfterRestart);
        // If the sale was lost, the two Felt are still there and bring 10 now. If it was kept, the
        // bin is empty and adds nothing to the 10 already paid.
        Bin()->SellAll();
        EXPECT_EQ(Money(), 2 * Price) << "paid once in all";
        Restart();
        EXPECT_EQ(Money(), 2 * Price);
    }
}

TEST_F(Holdings, ASaveFromBeforeTheyWereKeptLoadsAndLosesNoWorth)
{
    Press()->TryInsertProduct(Fluff);
    Bin()->TryInsertProduct(Felt);
    Bin()->TryInsertProduct(Plushie);
    game.Quit();
    // Leaves nothing but the total in each record, so the bin knows its worth of 5 + 15 = 20 but
    // not which products made it up.
    EditSave([](SpawnedObjectRecord& record) {
        std::erase_if(record.members, [](const MemberState& member) { return member.memberName != "total"; });
    });
    game.Start(Scene);
    game.Step();

    EXPECT_EQ(Contents(), "press [] -> []; holder -1; splitter [] []; bin [] worth 20, showing 0");
    EXPECT_TRUE(Press()->TryInsertProduct(Fluff));
    // The bin has no products to show for its total, so the sale must pay by the total and then
    // clear it, or the next run could pay again.
    Bin()->SellAll();
    EXPECT_EQ(Money(), 20);
    Restart();
    EXPECT_EQ(Money(), 20);
    EXPECT_EQ(Bin()->Total(), 0);
}

TEST_F(Holdings, ACritterOnBoardTheDroneIsWaitingAtTheDockAfterARestart)
{
    // Set directly, without a flight, so the restart finds the drone loaded and not yet at the
    // dock.
    Place<CollectorDrone>("drone", {0, 0, 6})->carrying = true;
    Restart();
    const auto drone = FindObjectOfType<CollectorDrone>();
    EXPECT_TRUE(drone->IsDelivered());
    EXPECT_TRUE(GameObject::Find("Drone dock/Delivery")->ActiveInHierarchy());
    EXPECT_TRUE(FindObjectOfType<DroneDockInteractable>()->IsReadyToUnload());
}

TEST_F(Holdings, ACritterInTheHuntersNetIsBroughtHomeAfterARestart)
{
    const auto lodge = Place<LoadableStation>("hunter", {0, 0, -8});
    lodge->Load();
    game.Step();
    // Out hunting, far from home.
    const Ref<GameObject> hunter = lodge->hunter;
    // With its agent off the hunter stays where it is put, 12 units from the lodge, and the
    // critter made at the same spot comes within reach of the net.
    hunter->GetComponent<NavMeshAgent>()->SetEnabled(false);
    hunter->transform->SetPosition({0, 0, -20});
    Instantiate(Resources::LoadPrefab("creatures/critter"), Vector3{0, 0, -20}, Quaternion::Identity);
    const Ref<Transform> net = hunter->transform->Find("Net/Catch");
    ASSERT_TRUE(net);
    ASSERT_TRUE(game.RunUntil([&] { return net->gameObject->ActiveSelf(); }, 1));
    EXPECT_FALSE(lodge->ready);

    Restart();
    // Half a second is allowed for the lodge to become ready, with no second hunt staged: the
    // catch has to come from the save.
    game.Run(0.5f);
    EXPECT_TRUE(FindObjectOfType<LoadableStation>()->ready);
}

}  // namespace
}  // namespace cw
