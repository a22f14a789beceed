/*
 * Plays the factory from buying gates and machines to selling what the belts deliver, and checks
 * that it survives saving and loading. Some machines are bought and placed by the player; where
 * that is not the point, FactoryBuilder sets them up directly. Belts are watched through the
 * products they carry, bins through their unsold total, and the shop through the player's money.
 * References to machines are looked up again by position after a restart, since loading builds the
 * scene anew.
 */
#include "core/save/save_data.h"
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/collection/collection_display.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/items/item_definition.h"
#include "economy/products/product_sell_container.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/assets/json.h"
#include "platform/assets/resources.h"
#include "platform/physics/physics.h"
#include "platform/rendering/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/ui_node.h"
#include "playthroughs/factory_player.h"
#include "support/factory_builder.h"

namespace cw {
namespace {

// Seconds per frame for the long waits: 20 seconds of play take 400 frames.
constexpr float LongFrame = 0.05f;

std::size_t BeltCount()
{
    return FindObjectsOfType<SplineConveyor>().size();
}

int Unsold(const Ref<GameObject>& bin)
{
    return bin->GetComponent<ProductSellContainer>()->Total();
}

bool IsUnlocked(const char* item)
{
    return Resources::Load<ItemDefinition>(item)->IsUnlocked();
}

/// The most that any channel of a pixel inside the goal lines differs between two frames. Their rounded ends are left
/// out, where the world shows beside them.
int MostChangeInTheGoals(const Bitmap& before, const Bitmap& after)
{
    // Stays 0 when the list has no lines, so the caller needs a scene in which goals are shown.
    int most = 0;
    for (const UiNode& line : UiNode::Of(*GameObject::Find("Goals/List"))->Children()) {
        const Rect rect = line.toSurface.Map(line.rect);
        for (int y = Mathf::CeilToInt(rect.y + 2); y < rect.Max().y - 2; ++y)
            for (int x = Mathf::CeilToInt(rect.x + rect.height / 2); x < rect.Max().x - rect.height / 2; ++x) {
                const Pixel a = before.At(x, y);
                const Pixel b = after.At(x, y);
                // Takes the largest single difference instead of an average, so one changed pixel
                // is enough to be noticed. Alpha is not compared.
                most = std::max({most, std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
            }
    }
    return most;
}

/// Each belt's products, as ids and places, by the belt's id.
using Loads = std::map<std::string, std::vector<std::pair<int, float>>>;

/// What the yard's belts carried when it was last saved.
Loads SavedLoads()
{
    // A belt gets its entry with its first product, so one saved empty is missing from the result.
    // The size is thus the number of loaded belts.
    Loads loads;
    for (const SpawnedObjectRecord& record : SaveSystem::Data().GetScene(YardPlayer::Scene)->spawned)
        for (const MemberState& member : record.members)
            if (member.memberName == "cargo")
                for (const CarriedProduct& product : Json::FromJson<ConveyorCargo>(member.value.Text()).products)
                    loads[record.id].emplace_back(product.productId, product.progress);
    return loads;
}

Loads LoadOf(const SplineConveyor& belt)
{
    // Makes a map of exactly one entry, present even when the belt is empty, so that callers can
    // take begin() without a check and compare it with the saved loads.
    Loads load{{belt.GetComponent<SaveableEntity>()->Id(), {}}};
    for (const ConveyorItemSlot& slot : belt.Items())
        load.begin()->second.emplace_back(slot.productId, slot.progress);
    return load;
}

TEST_F(Playthrough, ProductsOnBeltsComeBackAfterARestartThreeTimesInARunAndMoveWithinASecondOfEachLoad)
{
    FactoryPlayer yard{game};
    yard.Start();
    using namespace FactoryBuilder;
    Place("generator", {-8, 0, 2});
    // A spinner, three machines that pass products on and a bin make a chain of five, joined by
    // four belts. The counts of 4 below rest on this.
    Ref<GameObject> previous = Place("fluff_spinner", {-8, 0, -4});
    for (const float x : {-4.0f, 0.0f, 4.0f}) {
        const auto next = Place("pass_through", {x, 0, -4});
        Link(previous, next);
        previous = next;
    }
    Link(previous, Place("sell_container", {8, 0, -4}));
    const auto everyBeltCarries = [] {
        return std::ranges::none_of(FindObjectsOfType<SplineConveyor>(),
                                    [](const auto& belt) { return belt->Items().empty(); });
    };
    ASSERT_TRUE(game.RunUntil(everyBeltCarries, 20, LongFrame));

    for (int load = 1; load <= 3; ++load) {
        SCOPED_TRACE(Format("load {}", load));
        // Leaves for scene 0, where the saved loads are read before the game is continued. They
        // are what the belts are measured against.
        yard.Press(KeyCode::F1);
        ASSERT_EQ(SceneManager::ActiveSceneIndex(), 0);
        const Loads left = SavedLoads();
        ASSERT_EQ(left.size(), 4u);
        yard.Click("Continue");
        ASSERT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);

        // Each belt as it finds its ends again, and the moment when its products move on.
        Loads restored;
        std::map<std::string, float> movedAt;
        // Ends as soon as all four belts have moved, or three seconds after the load, so a stuck
        // belt fails the assertion below instead of hanging the test.
        while (movedAt.size() < 4 && Time::SinceSceneLoad() < 3) {
            game.Step(1, LongFrame);
            for (const Ref<SplineConveyor>& belt : FindObjectsOfType<SplineConveyor>()) {
                // A belt without an output port has not found its ends yet, so its load is not
                // taken down.
                if (!belt->outputPort)
                    continue;
                const Loads now = LoadOf(*belt);
                const std::string& id = now.begin()->first;
                // The insertion succeeds the first time a belt is seen joined, which makes that
                // load the one to compare with. Later frames find the id taken and go on to the
                // comparison.
                if (restored.insert(*now.begin()).second)
                    continue;
                if (now.begin()->second != restored.at(id))
                    movedAt.try_emplace(id, Time::SinceSceneLoad());
            }
        }
        // Compares ids and places exactly, so the products must be back where they were saved
        // before they begin to move.
        EXPECT_EQ(restored, left);
        ASSERT_EQ(movedAt.size(), 4u);
        for (const auto& [id, time] : movedAt)
            EXPECT_LE(time, 1) << id;
    }
}

TEST_F(Playthrough, FactoryLabelsInTheWorldStayBehindTheGoals)
{
    FactoryPlayer yard{game};
    yard.Start({.unlocked = {"press"}, .owned = {"press"}, .graphics = true});
    yard.Place("press", {0, 0, -8});
    game.Run(1);
    const Vector3 label = yard.WorldPositionOf("No power");
    yard.GoTo({-1, 0, -14});
    yard.LookAt(label);
    // Turns until the label stands behind the middle of the goals.
    const std::optional<UiNode> goals = UiNode::Of(*GameObject::Find("Goals/List/Gate 300"));
    const Vector2 behind = goals->toSurface.Map(goals->rect.Center());
    // Closes in on the target by repeated correction instead of working out an angle. A gap of 100
    // pixels asks for a mouse move of 30, and the rest is measured again after two frames.
    for (int turn = 0; turn < 20; ++turn) {
        const Vector3 seen = Camera::Main()->WorldToScreenPoint(label);
        yard.MoveMouseBy((Vector2{seen.x, seen.y} - behind) * 0.3f);
        game.Step(2);
    }
    EXPECT_FALSE(yard.Shows("Needs more power"));
    // The same view is captured with the label and then without it. If the label were drawn over
    // the goals, hiding it would change pixels inside their lines; differences of up to 16 are let
    // pass.
    const Bitmap shown = yard.SaveFrame("world_label_behind_the_goals");
    GameObject::Find("No power")->SetActive(false);
    EXPECT_LE(MostChangeInTheGoals(shown, game.Screenshot()), 16);
}

TEST_F(Playthrough, FactoryPortsAreTakenFromAnySideWhereTheyShowAndSayWhyTheyRefuse)
{
    FactoryPlayer yard{game};
    yard.Start({.owned = {"belt", "belt"}});
    const auto press = FactoryBuilder::Place("press", {0, 0, -8});
    const auto source = FactoryBuilder::Place("pass_through", {-5, 0, -8});
    const auto in = press->transform->Find("In")->GetComponent<ConveyorInputPort>();
    yard.ChooseFromCollection("belt");

    // From in front of the press, just past the corner of its body: the port's middle shows, but the crosshair, on
    // the inner edge of its mouth, meets the body first.
    const Vector3 middle = in->transform->Position();
    yard.GoTo(middle + Vector3{1.15f, 0, -3.5f}, 0.2f);
    const Vector3 edge = middle + Vector3{0.25f, 0, 0};
    yard.LookAt(edge);
    const Vector3 eye = PlayerInteractionController::Instance()->CameraTransform()->Position();
    // The two rays make sure that the setup is the intended one. This one must meet something
    // other than a port first, or the click would not test the hidden edge.
    const auto first = Physics::Raycast(eye, edge - eye, 10);
    ASSERT_TRUE(first && !first->collider->GetComponent<ConveyorPort>()) << "the crosshair meets the port first";
    // Stops 0.45 short of the middle and ignores triggers, so that what lies at the port itself
    // does not count as hiding it.
    ASSERT_FALSE(Physics::Raycast(eye, middle - eye, Vector3::Distance(eye, middle) - 0.45f,
                                  {LayerMask::Everything, QueryTriggerInteraction::Ignore}))
        << "the port's middle is hidden";
    yard.Press(KeyCode::Mouse0);
    ASSERT_EQ(BeltCount(), 1u) << "the click on the port's mouth started no belt";
    // The belt was begun at an input, so it is completed at an output: drawing works in either
    // direction.
    yard.AimAtPort(source, "Out");
    yard.Press(KeyCode::Mouse0);
    EXPECT_FALSE(in->IsFree());

    yard.ChooseFromCollection("belt");
    // Both ends of the finished belt are taken now. Neither may start another, so the count has to
    // stay at one.
    for (const auto& [machine, port] : {std::pair(source, "Out"), std::pair(press, "In")}) {
        yard.AimAtPort(machine, port);
        game.Step(2);
        EXPECT_TRUE(yard.Sees("That port already has a belt")) << port;
        yard.Press(KeyCode::Mouse0);
        EXPECT_EQ(BeltCount(), 1u) << "a belt was started at a taken " << port;
    }
}

TEST_F(Playthrough, FactoryGatesAreBoughtOnceAndStayOpen)
{
    FactoryPlayer yard{game};
    yard.Start({.money = 450});
    EXPECT_FALSE(IsUnlocked("belt"));
    yard.GoTo({-26, 0, 14});
    // The closed gate must stop the walk, which makes the successful walk after the purchase mean
    // something.
    EXPECT_FALSE(yard.WalkTo({-26, 0, 20}, 0.5f, 2));

    yard.Use("/Gate 200/Closed");
    EXPECT_EQ(yard.Money(), 250);
    EXPECT_TRUE(yard.WalkTo({-26, 0, 20}));
    yard.WalkTo({-26, 0, 14});
    // The 250 left after the first gate do not pay for one that costs 300, so the money stays and
    // the press remains locked after the restart.
    yard.Use("/Gate 300/Closed");
    EXPECT_EQ(yard.Money(), 250);

    yard.Restart();
    EXPECT_FALSE(GameObject::Find("/Gate 200/Closed"));
    EXPECT_TRUE(IsUnlocked("belt"));
    EXPECT_FALSE(IsUnlocked("press"));
}

TEST_F(Playthrough, FactoryIsBoughtBuiltRestartedAndRearranged)
{
    constexpr Vector3 spinnerAt{-8, 0, -4}, pressAt{-3, 0, -4}, splitterAt{2, 0, -4};
    constexpr Vector3 nearBinAt{8, 0, -6}, farBinAt{8, 0, -1};
    FactoryPlayer yard{game};
    yard.Start({.money = 930});
    yard.GoTo({-26, 0, 14});
    yard.Use("/Gate 200/Closed");
    yard.Use("/Gate 300/Closed");
    for (const char* item : {"generator", "fluff_spinner", "press", "splitter"})
        yard.Buy(item);
    yard.CollectDelivery();
    yard.Buy("sell_container", 2);
    // Four belts go into the first layout, and another is drawn once the press has been
    // demolished.
    yard.Buy("belt", 5);
    yard.CollectDelivery();
    // The gates take 500 of the 930, and the goods 335 of the remaining 430.
    ASSERT_EQ(yard.Money(), 95);

    const auto spinner = yard.Place("fluff_spinner", spinnerAt);
    const auto press = yard.Place("press", pressAt);
    const auto splitter = yard.Place("splitter", splitterAt);
    const auto farBin = yard.Place("sell_container", farBinAt);
    const auto nearBin = yard.Place("sell_container", nearBinAt);
    yard.DrawBelt(spinner, press);
    // Drawn from the splitter's input back to the press's output, against the flow of the
    // products.
    yard.DrawBelt(splitter, press, "In", "Out");
    yard.DrawBelt(splitter, farBin, "Left out");
    yard.DrawBelt(splitter, nearBin, "Right out");
    // No generator stands yet, so the joined belts must carry nothing and the press must ask for
    // power.
    EXPECT_EQ(FactoryBuilder::CountRidingProducts(), 0);
    yard.LookAt(pressAt + Vector3::Up * 2);
    EXPECT_TRUE(yard.Sees("Needs more power"));

    yard.Place("generator", {-8, 0, 2});
    // Waiting for both bins shows that the splitter serves its two outputs.
    ASSERT_TRUE(game.RunUntil([&] { return Unsold(nearBin) >= 10 && Unsold(farBin) >= 10; }, 30, LongFrame));
    EXPECT_FALSE(yard.Shows("Needs more power"));
    yard.GoTo(nearBinAt + Vector3::Back * 2);
    yard.LookAt(nearBinAt + Vector3::Up);
    // Read just before the sale, with no wait between, because products keep arriving. A worth of
    // 12 would bring the money to 107.
    const int worth = Unsold(nearBin);
    EXPECT_EQ(yard.Prompt(), Format("Sell everything for {} [E]", worth));
    yard.Press(KeyCode::E);
    EXPECT_EQ(yard.Money(), 95 + worth);

    const int kept = Unsold(farBin);
    yard.Restart();
    EXPECT_EQ(Unsold(yard.MachineAt(farBinAt)), kept);
    EXPECT_TRUE(game.RunUntil([&] { return Unsold(yard.MachineAt(farBinAt)) > kept; }, 20, LongFrame));
    EXPECT_EQ(BeltCount(), 4u);

    yard.Demolish(yard.MachineAt(pressAt));
    // The press takes the belts at its input and output with it, which leaves the two from the
    // splitter to the bins.
    EXPECT_EQ(BeltCount(), 2u);
    yard.DrawBelt(yard.MachineAt(spinnerAt), yard.MachineAt(splitterAt));
    const auto bin = yard.MachineAt(farBinAt);
    // A total such as 20 or 25 is not enough, while 21 shows that goods arrive which the press has
    // not turned into something worth more.
    EXPECT_TRUE(game.RunUntil([&] { return Unsold(bin) % 5 != 0; }, 20, LongFrame)) << "unpressed fluff arrives";

    yard.Restart();
    game.Run(1);
    // Two belts were left and one was drawn, and all three must be back after loading.
    EXPECT_EQ(BeltCount(), 3u);
}

TEST_F(Playthrough, FactorySellsPlushiesByItselfBehindTheLastGate)
{
    FactoryPlayer yard{game};
    // The gate takes 400, and the assembler and the seller use up the remaining 330. With nothing
    // left, later money can come from sales alone.
    yard.Start({.money = 730, .owned = {"belt", "belt"}});
    yard.GoTo({26, 0, 14});
    yard.Use("/Gate 400/Closed");
    const auto assembler = yard.BuyAndPlace("assembler", {2, 0, -4});
    yard.Buy("auto_seller");
    yard.CollectDelivery();

    using namespace FactoryBuilder;
    const auto press = Place("press", {-3, 0, 0});
    const auto bin = Place("sell_container", {8, 0, -4});
    Link(Place("fluff_spinner", {-8, 0, 0}), press);
    Link(assembler, bin);
    Place("generator", {0, 0, 6});
    Place("generator", {3, 0, 6});
    yard.DrawBelt(Place("fluff_spinner", {-5, 0, -5}), assembler);
    // The assembler needs both inputs: plain fluff goes to the first and the output of the press
    // to the second.
    yard.DrawBelt(press, assembler, "Out", "Second in");
    // Asks for exactly 15, which is the worth of a single assembled product.
    ASSERT_TRUE(game.RunUntil([&] { return Unsold(bin) == 15; }, 30, LongFrame));
    EXPECT_EQ(yard.Money(), 0);

    yard.ChooseFromCollection("auto_seller");
    yard.Use(bin, KeyCode::Mouse0);
    // No key is pressed to sell, so the money that comes in is the work of the seller put on the
    // bin.
    game.Run(2.1f);
    EXPECT_GE(yard.Money(), 15);

    yard.Restart();
    const float before = yard.Money();
    // Another 45 means three more products of 15 made and sold after loading.
    EXPECT_TRUE(game.RunUntil([&] { return yard.Money() >= before + 45; }, 40, LongFrame));
}

TEST_F(Playthrough, FactoryBeltToolGuidesRefusesAndLeavesNothingBehind)
{
    FactoryPlayer yard{game};
    yard.Start({.owned = {"belt"}});
    const auto item = Resources::Load<ItemDefinition>("belt");
    const auto first = FactoryBuilder::Place("pass_through", {-3, 0, -8});
    const auto second = FactoryBuilder::Place("pass_through", {3, 0, -8});
    const auto isMarked = [](const Ref<GameObject>& machine, const char* port) {
        return machine->transform->Find(Format("{}/Prompt", port))->gameObject->ActiveSelf();
    };
    // Leaves the tool holding the first machine's output, with a preview that counts as one belt.
    // Before the click both ports of the other machine are marked, and after it just the input
    // that fits.
    const auto startBelt = [&] {
        yard.ChooseFromCollection("belt");
        yard.AimAtPort(first, "Out");
        EXPECT_TRUE(yard.Sees("to start a belt"));
        EXPECT_TRUE(isMarked(second, "In") && isMarked(second, "Out"));
        yard.Press(KeyCode::Mouse0);
        EXPECT_TRUE(isMarked(second, "In") && !isMarked(second, "Out"));
        EXPECT_EQ(BeltCount(), 1u);
    };

    startBelt();
    yard.AimAtPort(first, "In");
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(yard.Sees("another machine")) << "a machine cannot feed itself";
    yard.Press(KeyCode::Mouse1);
    EXPECT_EQ(BeltCount(), 0u);
    EXPECT_TRUE(PlayerInteractionController::Instance()->IsHomeViewActive());
    EXPECT_FALSE(isMarked(second, "In"));

    startBelt();
    // Taken away while the preview is held, so that a click on a port that would otherwise fit
    // must not complete the belt. It is given back below because the tool needs one to start
    // again.
    CollectionDisplay::Remove(item);
    yard.AimAtPort(second, "In");
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(yard.Sees("another machine")) << "no belt is owned";
    CollectionDisplay::Add(item);
    yard.Press(KeyCode::Escape);
    EXPECT_EQ(BeltCount(), 0u) << "a menu switches the tool off";
    // The first press opened the menu; this one closes it, so that the tool can be used again.
    yard.Press(KeyCode::Escape);

    startBelt();
    // Removes the machine whose port the preview starts from. The preview has two frames to go
    // with it.
    Destroy(first);
    game.Step(2);
    EXPECT_EQ(BeltCount(), 0u) << "the held port is gone";

    yard.AimAtPort(second, "Out");
    yard.Press(KeyCode::Mouse0);
    ASSERT_EQ(BeltCount(), 1u);
    yard.Restart();
    EXPECT_EQ(BeltCount(), 0u) << "a preview is not saved";
    // The preview is gone after loading, but the belt it stood for must still be owned.
    EXPECT_EQ(CollectionDisplay::CountOf(Resources::Load<ItemDefinition>("belt")), 1);
}

}  // namespace
}  // namespace cw
