/*
 * Checks belts from the feeding of products to their delivery, and through saving, loading and the
 * loss of a machine. Tests of movement build one straight belt between a supply and a sink with
 * room for one product. Tests of saving build a chain of pass-throughs, restart the game and watch
 * the belts find their ends again over several frames. Until a belt has found them it has to keep
 * its record and its load, even through another save. Tests that edit the save file write it and
 * then seal it, before the restart that reads it.
 */
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/conveyors/earlier_line.h"
#include "economy/factory_test.h"
#include "economy/products/product_nodes.h"
#include "economy/products/product_sell_container.h"
#include "lattice/deformers/lattice_deformer_base.h"
#include "platform/assets/json.h"
#include "platform/physics/collider.h"
#include "platform/scene/scene_manager.h"
#include "platform/splines/spline_container.h"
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
using testing::Not;
using testing::Optional;

// The three references belong to BuildLine, which sets them anew at each call. The chain tests
// leave them null and look the belts up in the scene.
class Conveyor : public FactoryTest {
protected:
    Ref<ProductQueue> supply;
    Ref<ProductHolder> sink;
    Ref<SplineConveyor> belt;

    /// A straight belt along x from the origin, at 1 m/s with a spacing of 0.5 m, into a holder with room for one.
    void BuildLine(float length, std::vector<int> products = std::vector(20, Fluff))
    {
        // Dying destroys this object only after 5 seconds, so a test can look at a machine that is
        // dead but still there.
        supply = game.Add<ProductQueue>(
            "- {name: Supply, components: {ProductQueue: {}, ConveyorOutputPort: {}, Damageable: {destroyDelay: 5}}}");
        supply->ids = std::move(products);
        sink = AddSink(length);
        belt = Link(supply->gameObject, sink->gameObject);
        belt->speed = 1;
        belt->spacing = 0.5f;
        // The number of slots depends on the spacing, so it has to be counted again after the
        // change above.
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
        // One machine more than there are belts, 6 apart. The first has no predecessor, so no belt
        // leads into it.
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
        // A belt waiting for its restore exists already but has no output port yet, so this counts
        // the belts that have found their ends.
        return static_cast<int>(
            std::ranges::count_if(Belts(), [](const auto& each) { return each->outputPort != nullptr; }));
    }
    /// Each belt's products, by the belt's id, as ids and places.
    using Loads = std::map<std::string, std::vector<std::pair<int, float>>>;
    static Loads LoadsOfBelts()
    {
        Loads loads;
        for (const Ref<SplineConveyor>& belt : Belts()) {
            // Naming the entry creates it, so an empty belt is listed too, with an empty load.
            auto& load = loads[belt->GetComponent<SaveableEntity>()->Id()];
            for (const ConveyorItemSlot& slot : belt->Items())
                load.emplace_back(slot.productId, slot.progress);
        }
        return loads;
    }
    /// Steps until every belt has found its ends again, and says what each carried when it had, before it moved on.
    Loads LoadsOnceRestored()
    {
        Loads restored;
        const std::size_t belts = Belts().size();
        // The limit of 60 frames lets a belt that never comes back fail the check below instead of
        // hanging the test.
        for (int frame = 0; frame < 60 && restored.size() < belts; ++frame) {
            game.Step();
            for (const auto& [id, load] : LoadsOfBelts())
                if (SaveSystem::FindRegistered(id).As<SaveableEntity>()->GetComponent<SplineConveyor>()->outputPort)
                    restored.try_emplace(id, load);
        }
        EXPECT_EQ(restored.size(), belts) << "every belt is restored";
        return restored;
    }
    /// Replaces the world in the save file, in the commit of the preferences beside it.
    void WriteWorld(SaveData data)
    {
        // Saving and flushing come first, so that the file on disk carries the current generation.
        SaveSystem::SaveActiveScene();
        Storage::Get().Flush();
        const std::filesystem::path file = game.options.dataFolder / "save.json";
        // The new world takes over the generation of the file it replaces, so that it still
        // belongs with the preferences.
        data.generation = SaveData::FromText(ReadFile(file))->generation;
        WriteFile(file, data.ToText());
        // Sealing has to follow the write, since it is the new file that must be vouched for.
        SaveSystem::Seal();
    }
};

TEST_F(Conveyor, CarriesAtItsSpeedAndQueuesProductsBehindARefusingReceiver)
{
    BuildLine(4.1f);
    // 4.1 / 0.5 is 8.2, so eight whole gaps fit, and nine products with them.
    EXPECT_EQ(belt->SlotCount(), 9);
    game.Run(2);
    // The products are listed from the rear to the front, so the last one leads. After 2 seconds
    // at 1 m/s it is at x 2.
    const Ref<Transform> leading = belt->Items().back().item;
    EXPECT_THAT(leading->Position(), IsNear(Vector3{2, 0, 0}, 0.02f));
    EXPECT_THAT(leading->Forward(), IsNear(Vector3::Right, 1e-3f));

    game.Run(10);
    ASSERT_EQ(belt->Items().size(), 9u);
    // The leader waits at the end, 4.1, and the ninth stands eight gaps behind it, at 4.1 - 4 =
    // 0.1.
    for (int place = 0; place < 9; ++place)
        EXPECT_NEAR(belt->Items()[place].item->Position().x, 0.1f + 0.5f * static_cast<float>(place), 0.01f);
    // Of 20, nine are on the belt and one is in the sink.
    EXPECT_EQ(supply->Count(), 10);
    EXPECT_EQ(belt->GetComponent<LatticeDeformerBase>()->Bindings().size(), 9u);

    // The sink is emptied at every check, so the belt never has to wait. The last products need
    // this, as no more come to push them.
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
    // Compared exactly later on, without a tolerance, because a belt at rest must not move its
    // products at all.
    const std::vector<float> queued = xs();
    ASSERT_EQ(queued.size(), 9u);
    game.Step(30);
    EXPECT_EQ(xs(), queued);
    EXPECT_TRUE(belt->IsAsleep());

    // The leader goes into the emptied holder; only then does the one behind it start, and the rest one frame later
    // each, as each gap opens.
    sink->TakeProduct();
    game.Step();
    // The leader has gone and the other eight have not moved yet.
    EXPECT_EQ(xs(), std::vector(queued.begin(), queued.end() - 1));
    EXPECT_TRUE(sink->HasProduct());
    EXPECT_FALSE(belt->IsAsleep());
    game.Step();
    std::vector<float> moved = xs();
    ASSERT_EQ(moved.size(), 8u);
    // At 1 m/s a frame's travel in metres is the frame's time in seconds.
    EXPECT_NEAR(moved.back(), queued[7] + RunningGame::FrameTime, 1e-3f);
    // The one product that moved is put back in the list, so that a single comparison shows the
    // other seven at rest.
    moved.back() = queued[7];
    EXPECT_EQ(moved, std::vector(queued.begin(), queued.end() - 1));
    game.Step();
    EXPECT_NEAR(xs()[6], queued[6] + RunningGame::FrameTime, 1e-3f);
}

TEST_F(Conveyor, BackedUpBehindAPassThroughMovesOnOnceTheHostsSaveEmptiesItOnAVisit)
{
    supply = game.Add<ProductQueue>("- {name: Supply, components: {ProductQueue: {}, ConveyorOutputPort: {}}}");
    supply->ids = std::vector(12, Fluff);
    const auto passThrough = FactoryBuilder::Place("pass_through", {6, 0, 0});
    belt = Link(supply->gameObject, passThrough);
    // Saved before any frame has run, so the pass-through is still empty in this text.
    SaveSystem::SaveActiveScene();
    const std::string hostsSave = SaveSystem::Data().ToText();
    // Asleep means that the pass-through is full and the queue behind it has closed up. A belt
    // that sleeps has to be woken by the load below.
    ASSERT_TRUE(game.RunUntil([&] { return belt->IsAsleep(); }, 20));
    const int left = supply->Count();

    // The host's pass-through was empty when it saved, and a guest's takes that over in place.
    SaveSystem::SelectSlot(SaveSlot::Guest);
    ASSERT_TRUE(SaveSystem::ReplaceGuestSave(hostsSave));
    SaveSystem::LoadScene(Scene, true);
    const auto holder = passThrough->GetComponent<ProductHolder>();
    // The load empties the holder in place, without anyone taking the product from it, so the belt
    // gets no ordinary sign that there is room.
    ASSERT_FALSE(holder->HasProduct());
    game.Run(1);
    // Its leader goes in, and the gap that it leaves is filled from the supply.
    EXPECT_TRUE(holder->HasProduct());
    // Exactly one product leaves the supply, for the one gap.
    EXPECT_EQ(supply->Count(), left - 1);
}

TEST_F(Conveyor, CarriesProductsOnItsCurveFacingTheWayItRunsAndFollowsAnEndThatMoves)
{
    BuildLine(4, std::vector(4, Fluff));
    // Moving and turning the sink does not bend the belt. PlaceEnd lays the curve anew, and the
    // slots are then counted for its new length.
    sink->transform->SetPositionAndRotation({5, 0.5f, 3}, Quaternion::Euler(0, -70, 0));
    belt->PlaceEnd(SplineConveyor::End::Input, *sink->GetComponent<ConveyorInputPort>());
    belt->RecalculateSlots();
    const auto container = belt->GetComponent<SplineContainer>();
    const auto expectOnTheCurve = [&](std::string_view when) {
        ASSERT_FALSE(belt->Items().empty()) << when;
        for (const ConveyorItemSlot& slot : belt->Items()) {
            // The progress of a product is its share of the curve, from 0 to 1, so the curve
            // itself says where it should be.
            EXPECT_THAT(slot.item->Position(), IsNear(container->EvaluatePosition(slot.progress), 1e-4f)) << when;
            // It faces the way of its latest move, a frame's travel back.
            EXPECT_THAT(slot.item->Forward(), IsNear(container->spline.EvaluateDirection(slot.progress), 0.02f))
                << when;
        }
    };
    // Long enough for products to be in the bend, and too short for the first to arrive.
    game.Run(1.5f);
    expectOnTheCurve("along the bend");

    // Moved on its own, without a new count of slots, the end takes the products with it from the next move.
    sink->transform->SetPosition({3, -1, -2});
    belt->PlaceEnd(SplineConveyor::End::Input, *sink->GetComponent<ConveyorInputPort>());
    game.Step(2);
    expectOnTheCurve("once the end moved");
}

TEST_F(Conveyor, DropsAnUnknownProductAndOutlivesADestroyedOne)
{
    // 99 is no known product. It is dropped, and the two behind it still come.
    BuildLine(4, {99, Felt, Fluff});
    game.Run(1);
    ASSERT_EQ(belt->Items().size(), 2u);
    // This destroys the leader's model, not its entry on the belt. Felt still has to arrive in the
    // sink.
    DestroyImmediate(belt->Items().back().item->gameObject);
    game.Run(4);
    EXPECT_EQ(sink->productId, Felt);

    // The sink is full, so Fluff waits on the belt. The belt then has to clean up with that model
    // already gone, and free its port.
    DestroyImmediate(belt->Items().back().item->gameObject);
    DestroyImmediate(belt->gameObject);
    EXPECT_TRUE(sink->GetComponent<ConveyorInputPort>()->IsFree());
}

TEST_F(Conveyor, NeitherFeedsNorEmptiesAMachineFromTheMomentItDies)
{
    for (const bool sinkDies : {true, false}) {
        BuildLine(4);
        // With a dying sink the product already stands at the end, where the next move would
        // deliver it. With a dying supply it is halfway, and the belt has room to be fed.
        belt->AddItemAt(Fluff, sinkDies ? 1 : 0.5f);
        (sinkDies ? sink->gameObject : supply->gameObject)->GetComponent<Damageable>()->Die();
        game.Step(3);
        // Nothing was taken from the supply in the frames after the death, although both machines
        // still exist.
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
    // The old belt has lost its sink but still exists when the new one takes over its output port.
    const auto newer = Link(supply->gameObject, AddSink(6)->gameObject);
    // The check comes between 14 and 16 seconds. The old belt is still there before it and gone
    // after it.
    game.Run(14, 0.1f);
    EXPECT_TRUE(belt);
    game.Run(2, 0.1f);
    EXPECT_FALSE(belt);
    ASSERT_TRUE(newer);
    // The old belt must not clear a link that is no longer its own as it goes.
    EXPECT_EQ(newer->outputPort->LinkedPort(), newer->inputPort);
}

TEST_F(Conveyor, ComesBackInStaggeredRestoresThatAnEndpointCheckWaitsFor)
{
    BuildSavedChain(3);
    game.Restart(Scene);
    std::vector<int> linkedByFrame;
    for (int frame = 0; frame < 9; ++frame) {
        // Asked for in every frame, the check must not take a belt that still waits for its
        // restore for one that has lost its ends.
        SplineConveyor::CheckAllEndpoints();
        game.Step();
        linkedByFrame.push_back(LinkedBelts());
    }
    // The first belt is back in the fourth frame, and another follows every second frame.
    EXPECT_THAT(linkedByFrame, ElementsAre(0, 0, 0, 1, 1, 2, 2, 3, 3));

    // Put into the first machine, Felt has to cross all three belts to reach the last, which shows
    // that they really are linked.
    FindObjectOfType<ProductHolder>()->SetProduct(Felt);
    game.Run(10);
    EXPECT_EQ(FindObjectsOfType<ProductHolder>().back()->productId, Felt);
    ASSERT_EQ(Belts().size(), 3u);
    EXPECT_TRUE(Belts()[2]->GetComponent<Collider>()->Enabled());
    EXPECT_TRUE(Belts()[2]->GetComponent<LatticeDeformerBase>()->IsReady());
}

TEST_F(Conveyor, WaitsAsLittleAtEveryLoadOfARunAsAtTheFirst)
{
    BuildSavedChain(3);
    // The waits have to be counted afresh at each load. If the count ran on through the run, the
    // second load would begin where the first ended.
    for (int load = 0; load < 3; ++load) {
        SceneManager::LoadScene(Scene);
        // The scene is changed in this frame, so the counting starts after it.
        game.Step();
        std::vector<int> linkedByFrame;
        for (int frame = 0; frame < 9; ++frame) {
            game.Step();
            linkedByFrame.push_back(LinkedBelts());
        }
        EXPECT_THAT(linkedByFrame, ElementsAre(0, 0, 0, 1, 1, 2, 2, 3, 3)) << "load " << load;
    }
}

TEST_F(Conveyor, ComesBackCarryingWhatRodeItWhereItWasThroughASaveBeforeItsRestore)
{
    BuildSavedChain(2);
    Belts()[0]->AddItemAt(Felt, 0.2f);
    Belts()[0]->AddItemAt(Fluff, 0.7f);
    Belts()[1]->AddItemAt(Plushie, 1);
    const Loads saved = LoadsOfBelts();
    game.Restart(Scene);
    // One frame is too few for a belt to be restored. The second restart therefore saves belts
    // that still wait, and they have to hand on the load they were loaded with.
    game.Step();
    game.Restart(Scene);
    ASSERT_EQ(LoadsOnceRestored(), saved);
    EXPECT_EQ(ShownProducts(), 3);
    // Nothing has moved it since the load, so its direction has to be set when it is put back.
    EXPECT_THAT(Belts()[1]->Items().back().item->Forward(), IsNear(Vector3::Right, 1e-3f));

    // They go on where they stopped, and none is lost or doubled on the way.
    game.Run(1);
    EXPECT_NE(LoadsOfBelts(), saved);
    // After a second the products may be on a belt or in a machine, so both are gathered. Sorted
    // by id, there must be one of each.
    std::vector<int> held;
    for (const auto& holder : FindObjectsOfType<ProductHolder>())
        if (holder->HasProduct())
            held.push_back(holder->productId);
    for (const auto& [id, load] : LoadsOfBelts())
        for (const auto& product : load)
            held.push_back(product.first);
    std::ranges::sort(held);
    EXPECT_THAT(held, ElementsAre(Fluff, Felt, Plushie));
}

TEST_F(Conveyor, IsSavedWithWhatRodeItAtTheCommitThoughMoreComesBeforeTheFileIsWritten)
{
    BuildSavedChain(1);
    const std::string beltId = Belts()[0]->GetComponent<SaveableEntity>()->Id();
    Belts()[0]->AddItemAt(Felt, 0.2f);
    SaveSystem::SaveActiveScene();
    // Added after the save was taken and before the file is written. It must be missing from both.
    Belts()[0]->AddItemAt(Fluff, 0.7f);

    const auto carried = [&](SaveData& data) {
        std::vector<std::pair<int, float>> products;
        // The cargo is itself JSON, held as text in one member of the belt's record.
        for (const MemberState& member : data.GetScene(Scene)->GetSpawned(beltId)->members)
            if (member.memberName == "cargo")
                for (const CarriedProduct& product : Json::FromJson<ConveyorCargo>(member.value.Text()).products)
                    products.emplace_back(product.productId, product.progress);
        return products;
    };
    const auto expected = ElementsAre(std::pair(Felt, 0.2f));
    EXPECT_THAT(carried(SaveSystem::Data()), expected);
    Storage::Get().Flush();
    std::optional<SaveData> written = SaveData::FromText(ReadFile(game.options.dataFolder / "save.json"));
    ASSERT_TRUE(written);
    EXPECT_THAT(carried(*written), expected);
}

TEST_F(Conveyor, PutsBackOnlyWhatFitsOnItFromAnEditedFile)
{
    BuildSavedChain(1);
    const std::string beltId = Belts()[0]->GetComponent<SaveableEntity>()->Id();
    SaveSystem::SaveActiveScene();
    SaveData data = SaveSystem::Data();
    // Felt is placed beyond the end and is brought back to 1, Fluff is placed before the start and
    // is brought to 0, and the product 99 is left out with a warning. The file lists Felt first,
    // but the belt has to list from the rear again.
    for (MemberState& member : data.GetScene(Scene)->GetSpawned(beltId)->members)
        if (member.memberName == "cargo")
            member.value = R"({"products": [{"productId": 1, "progress": 2}, {"productId": 0, "progress": -1},)"
                           R"( {"productId": 99, "progress": 0.5}]})";
    WriteWorld(data);
    game.Restart(Scene);
    EXPECT_EQ(LoadsOnceRestored(), (Loads{{beltId, {{Fluff, 0}, {Felt, 1}}}}));
    EXPECT_THAT(std::exchange(game.warnings, {}), Contains(HasSubstr("unknown kind 99")));
}

TEST_F(Conveyor, ComesBackEmptyFromAFileOfTheVersionBeforeWithAllElseAsItWas)
{
    WriteWorld(*SaveData::FromText(EarlierLine::Save));
    game.Restart(Scene);
    ASSERT_EQ(Belts().size(), 2u);
    const Loads restored = LoadsOnceRestored();
    for (const auto& [id, load] : restored)
        EXPECT_THAT(load, testing::IsEmpty()) << id;
    const auto bin = FindObjectOfType<ProductSellContainer>();
    EXPECT_EQ(bin->Total(), 3);
    // Coming back without a load is no loss to tell the player about.
    EXPECT_EQ(StorageNotices::TakeNext(), std::nullopt);
    EXPECT_THAT(game.errors, testing::IsEmpty());

    // The line runs, and what rides it now is saved.
    PowerGrid::Instance()->supply = 1000;
    game.Run(4);
    const Loads riding = LoadsOfBelts();
    // Without this, two empty belts would agree and the last comparison would prove nothing.
    ASSERT_GT(FactoryBuilder::CountRidingProducts(), 0);
    game.Restart(Scene);
    EXPECT_EQ(LoadsOnceRestored(), riding);
}

TEST_F(Conveyor, KeepsItsRecordThroughASaveBeforeItsRestoreButGivesWayToANewerBelt)
{
    BuildSavedChain(2);
    game.Restart(Scene);
    game.Step();
    game.Restart(Scene);
    game.Step();
    const auto machines = FindObjectsOfType<ProductHolder>();
    // The new belt takes the two ports that the first saved belt is still waiting to claim.
    const auto newer = Link(machines[0]->gameObject, machines[1]->gameObject);
    game.Run(1);
    EXPECT_EQ(LinkedBelts(), 2);
    // The new belt and the second of the saved ones remain. The first saved one has given way.
    EXPECT_EQ(Belts().size(), 2u);
    EXPECT_EQ(newer->inputPort->LinkedPort(), newer->outputPort);
}

TEST_F(Conveyor, GoesWithoutATaleOfLossWhenItsMachineIsRemovedBeforeItsRestoreComesRound)
{
    BuildSavedChain(3);
    game.Restart(Scene);
    // The belt into the last machine waits longest to find its ends, and the player pulls that machine down first.
    const auto machines = FindObjectsOfType<ProductHolder>();
    // Found by its place along x, since the order in which machines are found need not be the
    // order of the chain.
    const auto last = std::ranges::max(machines, {}, [](const auto& each) { return each->transform->Position().x; });
    Destroy(last->transform->Root()->gameObject);
    game.Run(1);
    EXPECT_EQ(Belts().size(), 2u);
    EXPECT_EQ(LinkedBelts(), 2);
    // The same missing machine would be a fault if the file had lacked it. Here the player removed
    // it, so the belt goes without a warning or a notice.
    EXPECT_THAT(game.warnings, Not(Contains(HasSubstr("could not be restored"))));
    EXPECT_EQ(StorageNotices::TakeNext(), std::nullopt);
}

TEST_F(Conveyor, RemovesItselfAndItsRecordWhenItCannotBeRestored)
{
    BuildSavedChain(1);
    const std::string beltId = Belts()[0]->GetComponent<SaveableEntity>()->Id();
    const std::string machineId = FindObjectOfType<ProductHolder>()->GetComponent<SaveableEntity>()->Id();
    SaveSystem::SaveActiveScene();
    // Copied, because the belt is destroyed below and its record goes with it.
    const SpawnedObjectRecord sound = *SaveSystem::Data().GetScene(Scene)->GetSpawned(beltId);
    // The output end is right in every case, so the complaint has to come from the input end.
    const auto link = [&](std::string_view inputId, int index) {
        return Format(R"({{"inputRootId": "{}", "inputPortIndex": {}, "outputRootId": "{}", "outputPortIndex": 1}})",
                      inputId, index, machineId);
    };
    // The pass-through has its input at 0 and its output at 1, so 1 exists but cannot be an input,
    // while -1 and 2 are out of range.
    const std::pair<std::string, const char*> faults[] = {
        {link("gone", 0), "is missing"},   {link(machineId, -1), "no port -1"},
        {link(machineId, 1), "no port 1"}, {link(machineId, 2), "no port 2"},
        {"<null>", "not saved"},           {"", "not saved"}};
    DestroyImmediate(Belts()[0]->gameObject);
    const std::filesystem::path file = game.options.dataFolder / "save.json";
    for (const auto& [text, complaint] : faults) {
        SaveSystem::SaveActiveScene();
        Storage::Get().Flush();
        // In the first round the belt was destroyed by hand. In later rounds this shows that the
        // belt that failed before took its record with it.
        EXPECT_FALSE(SaveSystem::Data().GetScene(Scene)->GetSpawned(beltId));
        // Sound records in a sound file, which the game itself could not have written.
        SaveData data = *SaveData::FromText(ReadFile(file));
        // The whole record is put back in each round, so the change of one round does not carry
        // over to the next.
        SpawnedObjectRecord& record = data.GetScene(Scene)->GetOrCreateSpawned(beltId, "belt") = sound;
        record.members.at(0).value = text;
        // One case takes the members away altogether, so that the belt comes back with no record
        // to read.
        if (text.empty())
            record.members.clear();
        WriteFile(file, data.ToText());
        SaveSystem::Seal();
        game.Restart(Scene);
        game.Run(0.5f);
        EXPECT_TRUE(Belts().empty());
        // Exactly one error, naming the fault. Errors, warnings and the notice are all taken out
        // here, so the next round is judged by its own.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(complaint)));
        EXPECT_THAT(std::exchange(game.warnings, {}), Contains(HasSubstr("could not be restored")));
        EXPECT_THAT(StorageNotices::TakeNext(), Optional(HasSubstr("could not be restored")));
    }
}

}  // namespace
}  // namespace cw
