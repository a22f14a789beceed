/*
 * Tests the plaza, where critters are turned into coins at the console and bought items wait as
 * parcels on the pad. The tests measure what a player sees, such as the distance at which a prompt
 * first shows or whether two widgets overlap, as well as what they end up holding. A good part is
 * about things counted once: a payout, a critter or a parcel must be neither lost nor given twice,
 * whether the player leaves midway, restarts or presses too often. Objects found before a scene
 * change are found again after it.
 */
#include "core/save/save_system.h"
#include "economy/income/payout_console.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_pedestal_interactable.h"
#include "economy/shop/item_store.h"
#include "economy/upgrades/upgrade_manager.h"
#include "interaction/controller/hands.h"
#include "platform/rendering/camera.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/canvas.h"
#include "platform/ui/ui_node.h"
#include "playthroughs/yard.h"

namespace cw {
namespace {

using testing::HasSubstr;

// The camera's height above the floor, from which the starting distance to a point is worked out.
constexpr float EyeHeight = 1.71f;

float EyeDistanceTo(Vector3 point)
{
    return Vector3::Distance(Camera::Main()->transform->Position(), point);
}

/// Walks up to the point from the south with the crosshair on it, a step at a time, and says how far off it was when
/// the first prompt showed.
float DistanceOfFirstPrompt(RunningGame& game, YardPlayer& player, Vector3 point)
{
    constexpr float start = 3.4f;
    const float rise = point.y - EyeHeight;
    // 3.4 is meant along the line of sight, so the walk starts at the matching distance on the
    // floor. For a point 1.2 below the eye that is sqrt(3.4 * 3.4 - 1.2 * 1.2), about 3.18.
    player.GoTo(point - Vector3{0, 0, std::sqrt(start * start - rise * rise)}, 0.05f);
    // Gives up at 1.2 from the point. The 0 returned then fails every check for a least distance.
    for (int step = 0; step < 100 && EyeDistanceTo(point) > 1.2f; ++step) {
        player.LookAt(point);
        if (!player.Prompt().empty())
            return EyeDistanceTo(point);
        // Aimed first, then moved: the prompt is always read with the crosshair on the point.
        player.Press(KeyCode::W);
        game.Run(0.1f);
    }
    return 0;
}

/// Where a widget is on the screen, in pixels.
Rect ScreenRectOf(std::string_view widget)
{
    // The widget has to exist and be shown, as neither lookup is checked before it is used.
    const UiNode node = *UiNode::Of(*GameObject::Find(widget));
    const Rect surface = node.toSurface.Map(node.rect);
    // On a screen canvas the surface is already in pixels. A canvas in the world has to go through
    // the camera.
    if (node.GetCanvas().space == CanvasSpace::Screen)
        return surface;
    // Starts inside out, so that the first corner sets both ends.
    Vector2 low{1e9f, 1e9f}, high{-1e9f, -1e9f};
    for (const Vector2 corner :
         {surface.Min(), surface.Max(), Vector2{surface.x, surface.Max().y}, Vector2{surface.Max().x, surface.y}}) {
        // Each corner goes from the canvas to the world and from there to the screen. Seen at an
        // angle the widget is no longer a rectangle, so the result is the upright box around its
        // four corners.
        const Vector3 world = node.GetCanvas().SurfaceToWorld().MultiplyPoint({corner.x, corner.y, 0});
        const Vector3 screen = Camera::Main()->WorldToScreenPoint(world);
        low = {std::min(low.x, screen.x), std::min(low.y, screen.y)};
        high = {std::max(high.x, screen.x), std::max(high.y, screen.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Overlap(const Rect& a, const Rect& b)
{
    // Strict comparisons, so boxes that only touch do not overlap: one that ends at x = 10 and one
    // that begins there are apart.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

TEST_F(Playthrough, ConsoleGivesItsPromptFromEveryPartAndItsTallyStaysInSightAndSaysWhatItCounts)
{
    YardPlayer yard{game};
    yard.Start({.hintStep = 3});
    yard.CatchCritter();
    const auto console = FindObjectOfType<PayoutConsole>();
    yard.Use(console->gameObject);
    yard.Press(KeyCode::E);
    ASSERT_TRUE(game.RunUntil([&] { return console->state == PayoutConsoleState::Ready; }, 5));

    const Vector3 middle = console->transform->Position();
    const struct {
        std::string_view part;
        Vector3 point;
    } parts[] = {
        {"the front of the tray", middle + Vector3{0, 0.49f, -0.87f}},
        {"the middle coin", GameObject::Find("/Console/Coins/Coin")->transform->Position()},
        {"the lit lamp", GameObject::Find("/Console/Lamps/Fifth")->transform->Position()},
        {"the top of the back", middle + Vector3{-0.4f, 2.5f, 0.33f}},
    };
    for (const auto& [part, point] : parts) {
        // The walk begins at 3.4, so more than 2.9 means that the prompt came up within the first
        // half metre of it.
        EXPECT_GT(DistanceOfFirstPrompt(game, yard, point), 2.9f) << part;
        EXPECT_EQ(yard.Prompt(), "Collect the coins [E]") << part;
        EXPECT_FALSE(Overlap(ScreenRectOf("Prompts/Prompt"), ScreenRectOf("/Console/Tally"))) << part;
    }
    // Close up the tally takes more of the screen, so the overlap is checked again from two
    // metres.
    yard.GoTo(console->transform->Position() + Vector3{0, 0, -2}, 0.1f);
    for (const auto& [part, point] : parts) {
        yard.LookAt(point);
        EXPECT_EQ(yard.Prompt(), "Collect the coins [E]") << part << " from near by";
        EXPECT_FALSE(Overlap(ScreenRectOf("Prompts/Prompt"), ScreenRectOf("/Console/Tally")))
            << part << " from near by";
    }

    yard.Press(KeyCode::E);
    EXPECT_GT(yard.Money(), 0);
    EXPECT_EQ(yard.Read("/Console/Tally/Count"), "2") << "a bonk and a payout";
    EXPECT_THAT(yard.Read("/Console/Tally/Counts"), HasSubstr("bonks"));
    EXPECT_THAT(yard.Read("/Console/Tally/Counts"), HasSubstr("payouts"));
}

/// A way out of the yard and back in.
struct WayOut {
    const char* name;
    // A plain function pointer, which lambdas without captures convert to. An ASSERT inside one
    // leaves only that lambda, not the test.
    void (*leaveAndReturn)(RunningGame& game, YardPlayer& yard);
};

// Returns with the yard loaded again. What was found in it before the call must be looked up anew.
void ToTheMenuAndBack(RunningGame& game, YardPlayer& yard)
{
    yard.Press(KeyCode::F1);
    game.Run(0.5f);
    yard.Click("Continue");
    game.Run(0.5f);
}

const WayOut ByTheMenuKey{"by the menu key", ToTheMenuAndBack};
const WayOut ByTheShedDoor{"by the shed door", [](RunningGame& game, YardPlayer& yard) {
                               yard.Use("/Shed/Door");
                               yard.Hold(KeyCode::E, 1.3f);
                               ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1) << "in the shed";
                               game.Run(0.5f);
                               const Vector3 sideDoor = GameObject::Find("/Side door")->transform->Position();
                               // Stops 1.8 short of the side door, near enough for the key to work
                               // once the door is looked at.
                               ASSERT_TRUE(yard.WalkTo(sideDoor, 1.8f));
                               yard.LookAt(sideDoor + Vector3{0, 1.05f, 0});
                               yard.Press(KeyCode::F);
                               game.Run(0.5f);
                           }};
const WayOut ByQuitting{"by quitting", [](RunningGame&, YardPlayer& yard) { yard.QuitAndContinue(); }};
const WayOut ByAKill{"by a kill", [](RunningGame& game, YardPlayer& yard) {
                         game.Run(1);
                         // Sealed before the quit, and the table below expects another outcome
                         // than from a plain quit: a critter on a running console is then found in
                         // the console and not in hand.
                         SaveSystem::Seal();
                         yard.QuitAndContinue();
                     }};

/// What the player finds on coming back: the critter in hand, the coins, or the critter still in the console.
enum class Back { InHand, Coins, InTheConsole };

TEST_F(Playthrough, ConsoleLeftBeforeItsCoinsAreTakenGivesBackItsCritterOrItsCoinsOnce)
{
    using enum PayoutConsoleState;
    using enum Back;
    // The critter goes back to the hand if the hand is free. With a second critter caught before
    // leaving there is no room, so the first waits in the console, which is then armed again. Once
    // the console is ready only the coins are owed.
    const struct {
        PayoutConsoleState left;
        WayOut way;
        bool secondCritter;  ///< In hand when the player leaves.
        Back back;
    } cases[] = {
        {Armed, ByTheMenuKey, false, InHand},    {Armed, ByTheShedDoor, false, InHand},
        {Running, ByQuitting, false, InHand},    {Ready, ByTheMenuKey, false, Coins},
        {Ready, ByQuitting, false, Coins},       {Armed, ByTheMenuKey, true, InTheConsole},
        {Running, ByAKill, false, InTheConsole}, {Ready, ByAKill, false, Coins},
    };
    YardPlayer yard{game};
    for (const auto& each : cases) {
        SCOPED_TRACE(Format("left {} {}", static_cast<int>(each.left), each.way.name));
        // Each case begins with a game of its own, so that nothing owed from the one before can be
        // counted here.
        game.Quit();
        yard.Start();
        yard.CatchCritter();
        // Not const, because leaving destroys this console and the one in the new scene takes its
        // place below.
        auto console = FindObjectOfType<PayoutConsole>();
        yard.Use(console->gameObject);
        if (each.left != Armed)
            yard.Press(KeyCode::E);
        if (each.left == Ready) {
            ASSERT_TRUE(game.RunUntil([&] { return console->state == Ready; }, 5));
        }
        if (each.secondCritter)
            yard.CatchCritter();
        ASSERT_EQ(console->state, each.left);
        float money = yard.Money();

        each.way.leaveAndReturn(game, yard);
        console = FindObjectOfType<PayoutConsole>();
        const float paid = yard.Money() - money;
        // The hand is full for either of two reasons: the critter was given back, or a second one
        // was carried out and in again.
        EXPECT_EQ(Hands::AreFull(), each.back == InHand || each.secondCritter);
        EXPECT_EQ(console->state, each.back == InTheConsole ? Armed : Idle);
        EXPECT_EQ(GameObject::Find("/Console/Passenger") != nullptr, each.back == InTheConsole);
        if (each.back == Coins) {
            // A payout, as the upgrades that the caught critters brought raise it by 5 % a level.
            const float raise = UpgradeManager::Multiplier(console->payoutUpgrade, 0.05f);
            // The payout lies between two bounds, so a range is checked. Both ends are raised and
            // rounded alike.
            EXPECT_GE(paid, Mathf::RoundToInt(static_cast<float>(console->minPayout) * raise));
            EXPECT_LE(paid, Mathf::RoundToInt(static_cast<float>(console->maxPayout) * raise));
        } else {
            EXPECT_EQ(paid, 0);
        }
        if (each.back == InTheConsole) {
            // The critter that waited there runs as any other.
            yard.Use(console->gameObject);
            ASSERT_TRUE(game.RunUntil([&] { return console->state == Ready; }, 5));
            yard.Press(KeyCode::E);
            EXPECT_GE(yard.Money(), money + 10);
        }

        // Given back once: the next visit finds nothing more.
        money = yard.Money();
        const bool carrying = Hands::AreFull();
        ToTheMenuAndBack(game, yard);
        EXPECT_EQ(yard.Money(), money);
        EXPECT_EQ(Hands::AreFull(), carrying);
        EXPECT_EQ(FindObjectOfType<PayoutConsole>()->state, Idle);
        // A critter that came back has to be worth as much as any other, so it is cashed in.
        if (carrying)
            yard.CashInCritter();
    }
}

// The order is the one in which the parcels are found. Comparing two of these lists therefore
// needs the same positions in the same order.
std::vector<Vector3> ParcelPositions()
{
    std::vector<Vector3> positions;
    for (const Ref<ItemPedestal>& parcel : FindObjectsOfType<ItemPedestal>())
        positions.push_back(parcel->transform->Position());
    return positions;
}

Vector3 Pad()
{
    return GameObject::Find("/Delivery pad")->transform->Position();
}

bool ArrowIsOver(Vector3 point)
{
    // Only a shown arrow is found.
    const Ref<GameObject> arrow = GameObject::Find("/Guide/Arrow");
    // Height is left out, as the arrow hovers above what it points to. Within 2 on the floor
    // counts as over it.
    return arrow && Vector3::ProjectOnPlane(arrow->transform->Position() - point, Vector3::Up).Magnitude() < 2;
}

TEST_F(Playthrough, DeliveryPilesTenParcelsNeatlyWhereTheyStayAndEachPressTakesTheNext)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .unlocked = {"belt"}});
    yard.Buy("belt", 10);
    game.Run(1);
    const std::vector<Vector3> pile = ParcelPositions();
    ASSERT_EQ(pile.size(), 10u);
    for (const Vector3 parcel : pile) {
        EXPECT_LT(Vector3::ProjectOnPlane(parcel - Pad(), Vector3::Up).Magnitude(), 1.3f) << "on the pad";
        EXPECT_LT(parcel.y, 1.3f) << "no higher than two layers";
        // The count takes in the parcel itself, so 1 means that no other lies within 0.6 of it.
        EXPECT_EQ(std::ranges::count_if(pile, [&](Vector3 other) { return Vector3::Distance(parcel, other) < 0.6f; }),
                  1);
    }

    // Walking into the pile shoves nothing.
    yard.GoTo(Pad() + Vector3{0, 0, 3}, 0.2f);
    yard.LookAt(Pad());
    yard.Hold(KeyCode::W, 1.5f);
    // Compared exactly: a parcel nudged even slightly fails this.
    EXPECT_EQ(ParcelPositions(), pile);

    // One aim, ten presses.
    yard.Hold(KeyCode::S, 0.4f);
    // The aim stays as it is for all ten presses, so the next parcel has to be reachable from it
    // each time one is taken.
    yard.LookAt(Pad() + Vector3{0, 0.37f, 0.66f});
    const float start = Time::Now();
    for (int press = 0; press < 10; ++press) {
        EXPECT_THAT(yard.Prompt(), HasSubstr("Collect: Belt")) << "press " << press;
        yard.Press(KeyCode::E);
        game.Run(0.15f);
    }
    // The waits alone come to 1.5 s. Three seconds leave room for the presses, but not for a delay
    // after each parcel.
    EXPECT_LT(Time::Now() - start, 3);
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 10);
    game.Run(0.5f);
    EXPECT_TRUE(ParcelPositions().empty());
}

TEST_F(Playthrough, DeliveryIsPointedOutAndAParcelShowsItsPromptFromTheFullReach)
{
    YardPlayer yard{game};
    yard.Start({.money = 30, .hintStep = 7});
    EXPECT_TRUE(yard.Sees("collect its parcel on the delivery pad"));
    yard.Buy("wheel");
    EXPECT_TRUE(ArrowIsOver(Pad()));

    // After a restart the parcel still waits in its place, and the arrow still shows it.
    game.Run(1);
    const std::vector<Vector3> waiting = ParcelPositions();
    // The parcel has been paid for but not collected, so it must be saved with its place.
    yard.QuitAndContinue();
    game.Run(1);
    EXPECT_EQ(ParcelPositions(), waiting);
    EXPECT_TRUE(ArrowIsOver(Pad()));

    // Measured to a point 0.3 south of the parcel's middle, on the side from which the player
    // comes.
    EXPECT_GT(DistanceOfFirstPrompt(game, yard, waiting.at(0) - Vector3{0, 0, 0.3f}), 2.9f);
    EXPECT_EQ(yard.Prompt(), "Collect: Critter wheel [E]");
    yard.Press(KeyCode::E);
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
    EXPECT_FALSE(ArrowIsOver(Pad())) << "it moves on to the build floor";
}

/// Buys a wheel, and stands before its parcel with the crosshair on it.
Ref<ItemPedestal> FaceNewParcel(RunningGame& game, YardPlayer& yard)
{
    yard.Buy("wheel");
    game.Run(1);
    // Takes whichever parcel is found, so no other may be waiting when this is called.
    const auto parcel = FindObjectOfType<ItemPedestal>();
    yard.GoTo(Pad() + Vector3{0, 0, 2.5f}, 0.2f);
    yard.LookAt(parcel->transform->Position());
    return parcel;
}

TEST_F(Playthrough, AParcelUsedTwiceGivesOneItemOnADoubleTapOfE)
{
    YardPlayer yard{game};
    // Enough for two wheels at 30 each, one for each way of tapping.
    yard.Start({.money = 60});
    // Two taps a frame apart, and two within one frame.
    for (const int framesBetween : {1, 0}) {
        FaceNewParcel(game, yard);
        ASSERT_THAT(yard.Prompt(), HasSubstr("Collect: Critter wheel"));
        for (int tap = 0; tap < 2; ++tap) {
            yard.KeyDown(KeyCode::E);
            // With 0 no frame is run, so both taps fall between the same two frames.
            game.Step(framesBetween);
            yard.KeyUp(KeyCode::E);
            game.Step(framesBetween);
        }
        game.Run(1);
        EXPECT_TRUE(ParcelPositions().empty());
    }
    // Two parcels were used twice each. Four items would mean that the second taps counted too.
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 2);
}

TEST_F(Playthrough, AParcelUsedTwiceGivesOneItemThoughUsedOnEveryFrameOfItsLifetime)
{
    YardPlayer yard{game};
    yard.Start({.money = 30});
    const Ref<ItemPedestal> parcel = FaceNewParcel(game, yard);
    const auto handle = parcel->GetComponent<ItemPedestalInteractable>();
    yard.KeyDown(KeyCode::E);
    int frames = 0;
    // Runs until the parcel is destroyed and its reference turns empty. The limit of 100 frames
    // keeps a parcel that never goes from hanging the test.
    for (; parcel && frames < 100; ++frames) {
        // Three ways at once on every frame: the held key, the interactable and the parcel itself.
        // Whichever comes first, the others must add nothing.
        handle->Interact();
        parcel->Use();
        game.Step();
    }
    yard.KeyUp(KeyCode::E);
    game.Run(1);
    // If the parcel went at once, there would be no later frames in which to use it again, and the
    // count below would show nothing.
    EXPECT_GT(frames, 5) << "it lingers for a few frames";
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
    // A second item, or a parcel saved while it lingered, would come to light after the restart.
    yard.Restart();
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
    EXPECT_TRUE(ParcelPositions().empty());
}

}  // namespace
}  // namespace cw
