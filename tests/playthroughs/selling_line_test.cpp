/*
 * Plays the factory from the player's side: buying and placing machines, joining their ports with
 * belts, powering them and waiting for what they make. Two tests run a whole production line, one
 * to see it earn money and one to see its goals tick. The other two look at what the game tells
 * the player when a belt click is refused or when the power falls short. The helpers read the
 * scene directly, so that a message on the screen can be checked against the belts and ports that
 * really exist.
 */
#include "economy/collection/collection_display.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/conveyors/spline_conveyor.h"
#include "economy/items/item_definition.h"
#include "platform/assets/resources.h"
#include "playthroughs/factory_player.h"
#include "support/factory_builder.h"

namespace cw {
namespace {

// Used for the long waits on a production line, which need fewer frames this way: 60 seconds take
// at most 1200.
constexpr float LongFrame = 0.05f;

// Counts belts that are still being drawn too, since a belt is in the scene from its first click
// on a port.
std::size_t BeltCount()
{
    return FindObjectsOfType<SplineConveyor>().size();
}

// The port is named as the machine's child, such as "Out" or "Second in".
bool IsLinked(const Ref<GameObject>& machine, std::string_view port)
{
    return !machine->transform->Find(port)->GetComponent<ConveyorPort>()->IsFree();
}

/// Where the word over a port floats while the belt tool could use it.
Vector3 WordOf(const Ref<GameObject>& machine, std::string_view port)
{
    return machine->transform->Find(Format("{}/Prompt/Label", port))->Position();
}

TEST_F(Playthrough, ALineOfSpinnerPressAssemblerAndBinEarnsByItself)
{
    // The bin stands right beside the assembler, as near as it may: its IN and the assembler's OUT almost touch.
    constexpr Vector3 firstSpinnerAt{-8, 0, 0}, secondSpinnerAt{-5, 0, -5}, pressAt{-3, 0, 0}, assemblerAt{2, 0, -4};
    // The bin stands 2.75 from the assembler along x. The belt port test below uses the same
    // distance, with 4 and 6.75.
    constexpr Vector3 binAt{4.75f, 0, -4};
    FactoryPlayer yard{game};
    // The money must pay for the three gates and everything bought below to the last coin, as the
    // check for 0 after the shopping demands. A changed price or a longer shopping list needs a
    // new sum here.
    yard.Start({.money = 1590, .graphics = true});
    yard.Use("/Gate 200/Closed");
    yard.Use("/Gate 300/Closed");
    yard.Use("/Gate 400/Closed");
    yard.Buy("fluff_spinner", 2);
    yard.Buy("press");
    yard.CollectDelivery();
    yard.Buy("assembler");
    yard.Buy("generator", 2);
    yard.CollectDelivery();
    yard.Buy("sell_container");
    yard.Buy("auto_seller");
    yard.Buy("belt", 4);
    yard.CollectDelivery();
    ASSERT_EQ(yard.Money(), 0);

    const auto firstSpinner = yard.Place("fluff_spinner", firstSpinnerAt);
    const auto secondSpinner = yard.Place("fluff_spinner", secondSpinnerAt);
    const auto press = yard.Place("press", pressAt);
    const auto assembler = yard.Place("assembler", assemblerAt);
    const auto bin = yard.Place("sell_container", binAt);
    yard.Place("generator", {-8, 0, 5});
    yard.Place("generator", {-4, 0, 5});
    // The first spinner's fluff goes through the press and reaches the assembler at its second
    // input, while the second spinner feeds the assembler directly.
    yard.DrawBelt(firstSpinner, press);
    yard.DrawBelt(press, assembler, "Out", "Second in");
    yard.DrawBelt(secondSpinner, assembler);
    yard.DrawBelt(assembler, bin);
    yard.SaveFrame("line_assembler_to_bin");

    // The seller is chosen from the collection and used on the bin, which is why it is not placed
    // like the machines.
    yard.ChooseFromCollection("auto_seller");
    yard.Use(bin, KeyCode::Mouse0);
    yard.GoTo({0, 0, -16});
    // The wallet was empty and a plushie is worth 15, so 45 stands for three sales, made while the
    // player is away from the line.
    EXPECT_TRUE(game.RunUntil([&] { return yard.Money() >= 45; }, 60, LongFrame)) << "three plushies are sold";
}

TEST_F(Playthrough, ABeltPortIsTakenByItsMarkFromAnAngleAndEveryRefusalSaysWhy)
{
    FactoryPlayer yard{game};
    yard.Start({.owned = {"belt"}, .graphics = true});
    const auto spinner = FactoryBuilder::Place("fluff_spinner", {-8, 0, 0});
    const auto press = FactoryBuilder::Place("press", {-3, 0, 0});
    const auto bin = FactoryBuilder::Place("sell_container", {-3, 0, -6});
    yard.ChooseFromCollection("belt");

    // Nothing under the crosshair: the click says what it wanted.
    yard.GoTo({-5, 0, -3});
    yard.LookAt({-5, 0, -1});
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(yard.Sees("No port there: aim at an orange OUT or a green IN"));
    EXPECT_EQ(BeltCount(), 0u);

    // The press's IN, taken by its word, then the spinner's OUT from the side, past the spinner's back corner.
    yard.LookAt(WordOf(press, "In"));
    yard.Press(KeyCode::Mouse0);
    // One click is enough for a belt to exist, with its other end still loose.
    ASSERT_EQ(BeltCount(), 1u) << "the word over the press's IN started no belt";
    const Vector3 out = spinner->transform->Find("Out")->Position();
    // The player stands 2.5 from the port, turned 100 degrees away from the x axis. That is about
    // 0.43 behind the port along x and nearly all the rest to its side, so the view passes the
    // spinner's corner.
    yard.GoTo(out.WithY(0) + Quaternion::AngleAxis(-100, Vector3::Up) * Vector3::Right * 2.5f, 0.2f);
    yard.LookAt(WordOf(spinner, "Out") + Vector3::Up * 0.1f);
    yard.SaveFrame("belt_spinner_out_from_the_side");
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(IsLinked(spinner, "Out")) << "the spinner's OUT, seen from the side, was not taken";

    // With the last belt gone from the collection half way, the port that would finish it says so.
    const auto belt = Resources::Load<ItemDefinition>("belt");
    // The only belt owned at the start went into the first link. This one lets the next belt be
    // started, and is taken away between the two clicks.
    CollectionDisplay::Add(belt);
    yard.ChooseFromCollection("belt");
    yard.AimAtPort(press, "Out");
    yard.Press(KeyCode::Mouse0);
    CollectionDisplay::Remove(belt);
    yard.AimAtPort(bin, "In");
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(yard.Sees("No belt left: buy belts in the shop"));
    // The refused click must leave the bin's port free and the finished belt as it was.
    EXPECT_TRUE(IsLinked(press, "In") && !IsLinked(bin, "In"));
    // Gives up the belt that could not be finished. If it stayed, the count of two at the end
    // would be wrong.
    yard.Press(KeyCode::Mouse1);

    // A bin's IN right beside an assembler's OUT, taken first by its word, and then that OUT by its word, which shows
    // over the corner of the assembler's body.
    const auto assembler = FactoryBuilder::Place("assembler", {4, 0, 4});
    const auto nearBin = FactoryBuilder::Place("sell_container", {6.75f, 0, 4});
    CollectionDisplay::Add(belt);
    yard.ChooseFromCollection("belt");
    yard.GoTo({3, 0, 0}, 0.2f);
    yard.LookAt(WordOf(nearBin, "In"));
    yard.Press(KeyCode::Mouse0);
    yard.LookAt(WordOf(assembler, "Out"));
    yard.SaveFrame("belt_assembler_out_over_its_corner");
    yard.Press(KeyCode::Mouse0);
    // Here the belt was begun at the IN and finished at the OUT, so a link must work in either
    // direction.
    EXPECT_TRUE(IsLinked(assembler, "Out") && IsLinked(nearBin, "In"));

    // A port whose word can be read from afar, but is out of the tool's reach.
    CollectionDisplay::Add(belt);
    yard.ChooseFromCollection("belt");
    yard.GoTo(WordOf(bin, "In").WithY(0) + Vector3{-12, 0, 0}, 0.3f);
    yard.LookAt(WordOf(bin, "In"));
    yard.Press(KeyCode::Mouse0);
    EXPECT_TRUE(yard.Sees("Too far away: walk up to that port"));
    // The two are spinner to press and assembler to bin. The belt given up and the click from too
    // far away add none.
    EXPECT_EQ(BeltCount(), 2u);
}

TEST_F(Playthrough, AMachineWithoutPowerAndTheShopsGeneratorSayWhatTheYardWantsAndMakes)
{
    FactoryPlayer yard{game};
    yard.Start({.unlocked = {"generator", "fluff_spinner", "press"},
                .owned = {"press", "press", "press", "fluff_spinner", "generator", "generator"},
                .graphics = true});
    // Closes the shop again after reading, so that the player can go on walking and placing
    // machines.
    const auto readGeneratorRow = [&](std::string_view frame) {
        yard.OpenShop();
        yard.Click("Shop/Card/Tabs/Factory tab");
        const std::string row = yard.Read("Shop/Card/Factory/Generator/Description");
        yard.SaveFrame(frame);
        yard.Click("Shop/Card/Close");
        return row;
    };
    // Three presses and one spinner want 11 kW together. A generator makes 10, so the first leaves
    // the yard one short and the second brings it to 20.
    for (const float x : {-6.0f, -3.0f, 0.0f})
        yard.Place("press", {x, 0, -4});
    yard.Place("fluff_spinner", {3, 0, -4});
    yard.Place("generator", {-6, 0, 2});

    const auto lookAtTheMachines = [&] {
        yard.GoTo({0, 0, -9});
        yard.LookAt({0, 2.6f, -4});
        game.Step(2);
    };

    // One generator short of eleven kilowatts: every machine stops, and says by how much.
    lookAtTheMachines();
    EXPECT_TRUE(yard.Sees("Needs more power"));
    EXPECT_TRUE(yard.Sees("11 kW wanted, 10 kW made"));
    yard.SaveFrame("power_short_by_one_kilowatt");
    // The shop has to give the same two figures as the machines, or the player could not tell how
    // many generators to buy.
    EXPECT_THAT(readGeneratorRow("power_short_in_the_shop"),
                testing::HasSubstr("Your yard: 11 kW wanted, 10 kW made."));

    yard.Place("generator", {-3, 0, 2});
    lookAtTheMachines();
    EXPECT_FALSE(yard.Shows("Needs more power"));
    EXPECT_FALSE(yard.Shows("kW wanted"));
    EXPECT_THAT(readGeneratorRow("power_enough_in_the_shop"),
                testing::HasSubstr("Your yard: 11 kW wanted, 20 kW made."));
}

TEST_F(Playthrough, TheChainsGoalsTickWithTheFirstFeltAndPlushieNotWithTheMachines)
{
    constexpr const char* pressGoal = "Press fluff into felt (worth 5)";
    constexpr const char* assemblerGoal = "Assemble plushies (worth 15)";
    FactoryPlayer yard{game};
    yard.Start({.money = 400,
                .owned = {"press", "assembler", "fluff_spinner", "fluff_spinner", "generator", "generator", "belt",
                          "belt", "belt"}});
    yard.Use("/Gate 400/Closed");
    const auto press = yard.Place("press", {-3, 0, 0});
    const auto assembler = yard.Place("assembler", {2, 0, -4});
    const auto firstSpinner = yard.Place("fluff_spinner", {-8, 0, 0});
    const auto secondSpinner = yard.Place("fluff_spinner", {-5, 0, -5});
    // Time for the goals to tick wrongly: the machines stand, but have neither belts nor power.
    game.Run(1);
    EXPECT_TRUE(yard.Sees(pressGoal)) << "the press only stands";
    EXPECT_TRUE(yard.Sees(assemblerGoal)) << "the assembler only stands";

    yard.DrawBelt(firstSpinner, press);
    yard.DrawBelt(press, assembler, "Out", "Second in");
    yard.DrawBelt(secondSpinner, assembler);
    // Power comes last, so the line is complete before any machine can run.
    yard.Place("generator", {-8, 0, 5});
    yard.Place("generator", {-4, 0, 5});
    // Searches the items riding on all belts at this moment. Empty slots are skipped, and only the
    // start of the name is compared, so anything after "Felt" does not matter.
    const auto made = [](const char* product) {
        return std::ranges::any_of(FindObjectsOfType<SplineConveyor>(), [&](const Ref<SplineConveyor>& belt) {
            return std::ranges::any_of(belt->Items(), [&](const ConveyorItemSlot& slot) {
                return slot.item && slot.item->Name().starts_with(product);
            });
        });
    };
    ASSERT_TRUE(game.RunUntil([&] { return !yard.Shows(pressGoal); }, 30, LongFrame));
    // Has to follow the wait at once, while the first felt is still on its belt to the assembler.
    // Once it has gone in, this search would no longer find it.
    EXPECT_TRUE(made("Felt")) << "the goal ticked before any felt was made";
    EXPECT_TRUE(yard.Sees(assemblerGoal));
    EXPECT_TRUE(game.RunUntil([&] { return !yard.Shows(assemblerGoal); }, 30, LongFrame));

    // A goal once reached must stay reached after a restart, and not return to the list.
    yard.Restart();
    game.Run(1);
    EXPECT_FALSE(yard.Shows(pressGoal));
    EXPECT_FALSE(yard.Shows(assemblerGoal));
}

}  // namespace
}  // namespace cw
