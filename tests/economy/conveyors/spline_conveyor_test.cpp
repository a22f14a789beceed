#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/factory_test.h"
#include "economy/products/product_nodes.h"
#include "lattice/deformers/lattice_deformer_base.h"
#include "platform/physics/collider.h"
#include "platform/storage/storage.h"
#include "platform/storage/storage_notices.h"
#include "support/faulty_file_system.h"
#include "world/creatures/damageable.h"

namespace cw {
namespace {

using FactoryBuilder::Link;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

class Conveyor : public FactoryTest {
protected:
    Ref<ProductQueue> supply;
    Ref<ProductHolder> sink;
    Ref<SplineConveyor> belt;

    /// A straight belt along x from the origin, at 1 m/s with a spacing of 0.5 m, into a holder with room for one.
    void BuildLine(float length, std::vector<int> products = std::vector(20, Fluff))
    {
        supply = game.Add<ProductQueue>(
            "- {name: Supply, components: {ProductQueue: {}, ConveyorOutputPort: {}, Damageable: {destroyDelay: 5}}}");
        supply->ids = std::move(products);
        sink = AddSink(length);
        belt = Link(supply->gameObject, sink->gameObject);
        belt->speed = 1;
        belt->spacing = 0.5f;
        belt->RecalculateSlots();
    }
    Ref<ProductHolder> AddSink(float x)
    {
        return game.Add<ProductHolder>(Format(R"(
- name: Sink
  position: [{}, 0, 0]
  components:
    ProductHolder: {{}}
    ForwardingProductInput: {{holder: .}}
    ConveyorInputPort: {{}}
    Damageable: {{destroyDelay: 5}})",
                                              x));
    }
    /// Pass-throughs in a row, with a belt between each two.
    void BuildSavedChain(int belts)
    {
        Ref<GameObject> previous;
        for (int index = 0; index <= belts; ++index) {
            const auto machine = FactoryBuilder::Place("pass_through", Vector3::Right * 6 * static_cast<float>(index));
            if (previous)
                Link(previous, machine);
            previous = machine;
        }
        game.Step();
    }
    static int LinkedBelts()
    {
        return static_cast<int>(
            std::ranges::count_if(Belts(), [](const auto& each) { return each->outputPort != nullptr; }));
    }
};

TEST_F(Conveyor, CarriesAtItsSpeedAndQueuesProductsBehindARefusingReceiver)
{
    BuildLine(4.1f);
    EXPECT_EQ(belt->SlotCount(), 9);
    game.Run(2);
    const Ref<Transform> leading = belt->Items().back().item;
    EXPECT_THAT(leading->Position(), IsNear(Vector3{2, 0, 0}, 0.02f));
    EXPECT_THAT(leading->Forward(), IsNear(Vector3::Right, 1e-3f));

    game.Run(10);
    ASSERT_EQ(belt->Items().size(), 9u);
    for (int place = 0; place < 9; ++place)
        EXPECT_NEAR(belt->Items()[place].item->Position().x, 0.1f + 0.5f * static_cast<float>(place), 0.01f);
    EXPECT_EQ(supply->Count(), 10);
    EXPECT_EQ(belt->GetComponent<LatticeDeformerBase>()->Bindings().size(), 9u);

    EXPECT_TRUE(game.RunUntil([&] { return sink->TakeProduct(), !supply->HasProduct() && belt->Items().empty(); }, 20));
    EXPECT_TRUE(belt->GetComponent<LatticeDeformerBase>()->Bindings().empty());
    EXPECT_EQ(ShownProducts(), 0);
}

TEST_F(Conveyor, StandsStillWhileBackedUpAndMovesOnTheFrameAfterItsReceiverTakesAgain)
{
    BuildLine(4.1f);
    game.Run(12);
    const auto xs = [&] {
        std::vector<float> positions;
        for (const ConveyorItemSlot& slot : belt->Items())
            positions.push_back(slot.item->Position().x);
        return positions;
    };
    const std::vector<float> queued = xs();
    ASSERT_EQ(queued.size(), 9u);
    game.Step(30);
    EXPECT_EQ(xs(), queued);

    // The leader goes into the emptied holder; only then does the one behind it start, and the rest one frame later
    // each, as each gap opens.
    sink->TakeProduct();
    game.Step();
    EXPECT_EQ(xs(), std::vector(queued.begin(), queued.end() - 1));
    EXPECT_TRUE(sink->HasProduct());
    game.Step();
    std::vector<float> moved = xs();
    ASSERT_EQ(moved.size(), 8u);
    EXPECT_NEAR(moved.back(), queued[7] + RunningGame::FrameTime, 1e-3f);
    moved.back() = queued[7];
    EXPECT_EQ(moved, std::vector(queued.begin(), queued.end() - 1));
    game.Step();
    EXPECT_NEAR(xs()[6], queued[6] + RunningGame::FrameTime, 1e-3f);
}

TEST_F(Conveyor, DropsAnUnknownProductAndOutlivesADestroyedOne)
{
    BuildLine(4, {99, Felt, Fluff});
    game.Run(1);
    ASSERT_EQ(belt->Items().size(), 2u);
    DestroyImmediate(belt->Items().back().item->gameObject);
    game.Run(4);
    EXPECT_EQ(sink->productId, Felt);

    DestroyImmediate(belt->Items().back().item->gameObject);
    DestroyImmediate(belt->gameObject);
    EXPECT_TRUE(sink->GetComponent<ConveyorInputPort>()->IsFree());
}

TEST_F(Conveyor, NeitherFeedsNorEmptiesAMachineFromTheMomentItDies)
{
    for (const bool sinkDies : {true, false}) {
        BuildLine(4);
        belt->AddItemAt(Fluff, sinkDies ? 1 : 0.5f);
        (sinkDies ? sink->gameObject : supply->gameObject)->GetComponent<Damageable>()->Die();
        game.Step(3);
        EXPECT_EQ(supply->Count(), 20);
        EXPECT_FALSE(sink->HasProduct());
        EXPECT_FALSE(belt);
        EXPECT_EQ(ShownProducts(), 0);
        EXPECT_TRUE(supply->GetComponent<ConveyorOutputPort>()->IsFree());
        EXPECT_TRUE(sink->GetComponent<ConveyorInputPort>()->IsFree());
    }
}

TEST_F(Conveyor, GoesAtItsNextCheckWithoutFreeingAPortThatANewerBeltHolds)
{
    BuildLine(4);
    DestroyImmediate(sink->gameObject);
    const auto newer = Link(supply->gameObject, AddSink(6)->gameObject);
    game.Run(14, 0.1f);
    EXPECT_TRUE(belt);
    game.Run(2, 0.1f);
    EXPECT_FALSE(belt);
    ASSERT_TRUE(newer);
    EXPECT_EQ(newer->outputPort->LinkedPort(), newer->inputPort);
}

TEST_F(Conveyor, ComesBackInStaggeredRestoresThatAnEndpointCheckWaitsFor)
{
    BuildSavedChain(3);
    game.Restart(Scene);
    std::vector<int> linkedByFrame;
    for (int frame = 0; frame < 9; ++frame) {
        SplineConveyor::CheckAllEndpoints();
        game.Step();
        linkedByFrame.push_back(LinkedBelts());
    }
    EXPECT_THAT(linkedByFrame, ElementsAre(0, 0, 0, 1, 1, 2, 2, 3, 3));

    FindObjectOfType<ProductHolder>()->SetProduct(Felt);
    game.Run(10);
    EXPECT_EQ(FindObjectsOfType<ProductHolder>().back()->productId, Felt);
    ASSERT_EQ(Belts().size(), 3u);
    EXPECT_TRUE(Belts()[2]->GetComponent<Collider>()->Enabled());
    EXPECT_TRUE(Belts()[2]->GetComponent<LatticeDeformerBase>()->IsReady());
}

TEST_F(Conveyor, KeepsItsRecordThroughASaveBeforeItsRestoreButGivesWayToANewerBelt)
{
    BuildSavedChain(2);
    game.Restart(Scene);
    game.Step();
    game.Restart(Scene);
    game.Step();
    const auto machines = FindObjectsOfType<ProductHolder>();
    const auto newer = Link(machines[0]->gameObject, machines[1]->gameObject);
    game.Run(1);
    EXPECT_EQ(LinkedBelts(), 2);
    EXPECT_EQ(Belts().size(), 2u);
    EXPECT_EQ(newer->inputPort->LinkedPort(), newer->outputPort);
}

TEST_F(Conveyor, RemovesItselfAndItsRecordWhenItCannotBeRestored)
{
    BuildSavedChain(1);
    const std::string beltId = Belts()[0]->GetComponent<SaveableEntity>()->Id();
    const std::string machineId = FindObjectOfType<ProductHolder>()->GetComponent<SaveableEntity>()->Id();
    SaveSystem::SaveActiveScene();
    const SpawnedObjectRecord sound = *SaveSystem::Data().GetScene(Scene)->GetSpawned(beltId);
    const auto link = [&](std::string_view inputId, int index) {
        return Format(R"({{"inputRootId": "{}", "inputPortIndex": {}, "outputRootId": "{}", "outputPortIndex": 1}})",
                      inputId, index, machineId);
    };
    const std::pair<std::string, const char*> faults[] = {
        {link("gone", 0), "is missing"},   {link(machineId, -1), "no port -1"},
        {link(machineId, 1), "no port 1"}, {link(machineId, 2), "no port 2"},
        {"<null>", "not saved"},           {"", "not saved"}};
    DestroyImmediate(Belts()[0]->gameObject);
    const std::filesystem::path file = game.options.dataFolder / "save.json";
    for (const auto& [text, complaint] : faults) {
        SaveSystem::SaveActiveScene();
        Storage::Get().Flush();
        EXPECT_FALSE(SaveSystem::Data().GetScene(Scene)->GetSpawned(beltId));
        // Sound records in a sound file, which the game itself could not have written.
        SaveData data = *SaveData::FromText(ReadFile(file));
        SpawnedObjectRecord& record = data.GetScene(Scene)->GetOrCreateSpawned(beltId, "belt") = sound;
        record.members.at(0).value = text;
        if (text.empty())
            record.members.clear();
        WriteFile(file, data.ToText());
        SaveSystem::Seal();
        game.Restart(Scene);
        game.Run(0.5f);
        EXPECT_TRUE(Belts().empty());
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_THAT(std::exchange(game.warnings, {}), Contains(HasSubstr("could not be restored")));
        EXPECT_THAT(StorageNotices::TakeNext(), Optional(HasSubstr("could not be restored")));
    }
}

}  // namespace
}  // namespace cw
