/*
 * Plays the yard's shop, deliveries, item placement and collection through simulated input, then
 * checks the result in the store, the hands and the widgets on screen. Each test starts its own
 * YardPlayer with the money, owned items or hint step it needs, so the tests share no progress.
 * Bought items arrive as a parcel that has to be collected before they can be placed. The layout
 * checks compare widget rectangles in pixels, so the widgets they name must be open at that
 * moment.
 */
#include "economy/collection/collection_display.h"
#include "economy/items/item_definition.h"
#include "economy/shop/item_pedestal.h"
#include "economy/shop/item_store.h"
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_clip.h"
#include "platform/audio/audio_system.h"
#include "platform/input/input.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/physics/collider.h"
#include "platform/rendering/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/ui_node.h"
#include "playthroughs/yard.h"
#include "world/creatures/wandering_creature.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

/// Where a widget is drawn, in pixels.
Rect ScreenRectOf(std::string_view widget)
{
    // A widget that is missing, or is no UI node, throws with its name, so a wrong path ends the
    // test here rather than giving an empty rectangle.
    const Ref<GameObject> object = GameObject::Find(widget);
    const std::optional<UiNode> node = object ? UiNode::Of(*object) : std::nullopt;
    if (!node)
        throw std::runtime_error(Format("There is no widget '{}'", widget));
    return node->toSurface.Map(node->rect);
}

bool Overlap(Rect a, Rect b)
{
    // Strict comparisons let rectangles touch: one spanning 0 to 10 and another spanning 10 to 20
    // do not overlap, because 10 < 10 is false.
    return a.x < b.Max().x && b.x < a.Max().x && a.y < b.Max().y && b.y < a.Max().y;
}

/// The hint is drawn over the panels' veil, and beside the card, not under it.
void ExpectHintBeside(std::string_view card)
{
    const auto hint = UiNode::Of(*GameObject::Find("HUD/Hint panel"));
    const auto panel = UiNode::Of(*GameObject::Find(card));
    EXPECT_GT(hint->GetCanvas().sortOrder, panel->GetCanvas().sortOrder) << card;
    EXPECT_FALSE(Overlap(ScreenRectOf("HUD/Hint panel"), ScreenRectOf(card))) << card;
}

}  // namespace

TEST_F(Playthrough, SeveralPurchasesPileUpAndAWheelCannotStandInAnother)
{
    YardPlayer yard{game};
    yard.Start({.money = 100});
    yard.Buy("wheel", 3);
    // Three wheels take 90 of the 100, which makes 30 apiece.
    EXPECT_EQ(yard.Money(), 10);
    yard.CollectDelivery();
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 3);

    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    EXPECT_THAT(wheel->transform->Position(), IsNear(Vector3{0, 0, -8}, 0.05f));
    // One unit beside the first wheel is too close, and Place reports the refusal by throwing. The
    // count then stays at 3 - 1 = 2, so the refused wheel was not used up.
    EXPECT_THROW(yard.Place("wheel", {1, 0, -8}), std::runtime_error);
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 2);
}

TEST_F(Playthrough, PanelsSilenceTheHandsAndPlacingKeepsTheCarriedCritter)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel", "wheel"}});
    int swings = 0;
    // Counts tool swings by their sound: the comparison adds 1 for a clip named whoosh and 0 for
    // others. It has to listen before the wheel is placed, since the input that places it is what
    // might also swing the tool.
    AudioSystem::Get().started.AddListener(nullptr, [&](Ref<AudioClip> clip) { swings += clip->Name() == "whoosh"; });
    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    game.Step(2);
    EXPECT_EQ(swings, 0);

    yard.CatchCritter();
    yard.GoTo(wheel->transform->Position(), 2);
    yard.LookAt({0, 1, -8});
    // With the collection open and the cursor free, neither E nor a long Q may reach the world:
    // the critter stays in the hands and the wheel stays standing.
    yard.Press(KeyCode::Tab);
    EXPECT_NE(Cursor::LockState(), CursorLockMode::Locked);
    yard.Press(KeyCode::E);
    yard.Hold(KeyCode::Q, 2.5f);
    EXPECT_TRUE(Hands::AreFull());
    ASSERT_TRUE(wheel);

    // Q turns the preview now, and pausing gives the placement up.
    yard.Click("Critter wheel slot");
    yard.Hold(KeyCode::Q, 2.5f);
    EXPECT_TRUE(wheel);
    yard.Press(KeyCode::Escape);
    yard.Click("Resume");
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
    // Two wheels less the one standing leaves one, so the placement that was given up cost
    // nothing.
    EXPECT_EQ(ItemStore::Instance()->OwnedCount(), 1);
    EXPECT_TRUE(Hands::AreFull());
    // Using the wheel empties the hands, which shows that they work again after the pause and
    // still held the critter.
    yard.Use(wheel);
    EXPECT_FALSE(Hands::AreFull());
}

TEST_F(Playthrough, DuskDuringAPlacementPutsNoToolInTheHands)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    const auto hands = PlayerInteractionController::Instance();
    yard.ChooseFromCollection("wheel");
    DayNightCycle::Instance()->SetNight();
    game.Run(0.5f);
    EXPECT_FALSE(ItemStore::Instance()->IsPlacing());
    EXPECT_EQ(hands->GetCurrentViewMode(), InteractionViewMode::Night);

    // Pausing and resuming is another moment at which the hands could return to their mode from
    // before the placement, so Night is checked a second time.
    yard.Press(KeyCode::Escape);
    yard.Click("Resume");
    game.Run(0.5f);
    EXPECT_EQ(hands->GetCurrentViewMode(), InteractionViewMode::Night);
}

TEST_F(Playthrough, CrittersWalkRoundANewWheelAndNoneIsStrandedUnderIt)
{
    YardPlayer yard{game};
    yard.Start({.owned = {"wheel"}});
    const auto critter = Instantiate(Resources::LoadPrefab("creatures/critter"), {0, 0, -8}, Quaternion::Identity);
    const auto creature = critter->GetComponent<WanderingCreature>();
    // Its own wandering is switched off so that the destinations set below are what steers the
    // agent. It stands exactly where the wheel is about to go.
    creature->SetEnabled(false);
    const Ref<GameObject> wheel = yard.Place("wheel", {0, 0, -8});
    game.Run(2);

    const Bounds footprint = wheel->GetComponent<Collider>()->GetBounds();
    // The goals lie on opposite sides of the wheel at z = -8. After stopping within 1 of z = -4,
    // the critter must pass the wheel to reach z = -11, and the straight line would lead through
    // it.
    for (const Vector3 goal : {Vector3{0, 0, -4}, {0, 0, -11}}) {
        creature->agent->SetDestination(goal);
        EXPECT_TRUE(game.RunUntil(
            [&] {
                // Checked whenever the run polls its condition, so the whole walk counts and not
                // just its end. The fixed height of 0.5 keeps the test about the position on the
                // floor.
                EXPECT_FALSE(footprint.Contains(critter->transform->Position().WithY(0.5f)));
                return Vector3::Distance(critter->transform->Position(), goal) < 1;
            },
            10));
    }
}

TEST_F(Playthrough, ShopOpensFromItsCounterAndNotFromBehindItsBackWall)
{
    YardPlayer yard{game};
    yard.Start();
    yard.GoTo({8, 0, -14.8f});
    yard.LookAt({8, 1.3f, -16.1f});
    game.Step(2);
    EXPECT_FALSE(yard.Shows("Browse the shop"));
    yard.Press(KeyCode::E);
    EXPECT_FALSE(GameObject::Find("/Panels/Shop")) << "the shop opened through its back wall";

    yard.OpenShop();
    EXPECT_TRUE(GameObject::Find("/Panels/Shop"));
}

TEST_F(Playthrough, ShopOpensOnItsFirstTabAtTheTopWhereverItWasLeft)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .hintStep = 7});
    yard.OpenShop();
    // The mouse goes over the list first because scrolling is meant for what lies under it.
    yard.MoveMouseTo(ScreenRectOf("Shop/Card/Critters").Center());
    yard.Scroll(-3);
    const auto critters = GameObject::Find("Shop/Card/Critters")->GetComponent<ScrollView>();
    // Without a real scroll here, the offset of 0 expected after reopening would prove nothing.
    ASSERT_GT(critters->Offset(), 0);
    // Leaving on the other tab means that both the tab and the scroll offset have something to
    // reset.
    yard.Click("Shop/Card/Tabs/Building tab");
    yard.Click("Shop/Card/Close");

    // The hint asks for a wheel, which is the first row of the first tab.
    yard.OpenShop();
    // This reads the view found before the shop was closed, so the test relies on the panel
    // outliving its closing.
    EXPECT_EQ(critters->Offset(), 0);
    EXPECT_FALSE(GameObject::Find("Shop/Card/Building"));
    yard.Click("Critter wheel/Buy");
    const auto parcel = FindObjectOfType<ItemPedestal>();
    ASSERT_TRUE(parcel);
    EXPECT_EQ(parcel->item->id, "Critter wheel");
}

TEST_F(Playthrough, NoPanelHidesTheHintAndItsNextStep)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .hintStep = 1});
    yard.OpenShop();
    // Opening the shop is itself what completes step 1, so the hint has moved on while the card is
    // still up.
    EXPECT_EQ(yard.HintStep(), 2);
    EXPECT_THAT(yard.Read("HUD/Hint panel/Hint"), testing::HasSubstr("Bonk a critter"));
    ExpectHintBeside("Shop/Card");
    yard.Click("Shop/Card/Close");

    yard.Press(KeyCode::Tab);
    EXPECT_THAT(yard.Read("HUD/Hint panel/Hint"), testing::HasSubstr("Bonk a critter"));
    ExpectHintBeside("Collection/Card");
    yard.Press(KeyCode::Tab);
    EXPECT_EQ(Cursor::LockState(), CursorLockMode::Locked);
}

TEST_F(Playthrough, AfterTheTutorialTheShopLeavesTheHintAndEveryGoalInSight)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .graphics = true});
    const std::vector<std::string> goals = {"Find the blueprint behind the shop", "Open the fluff works for 200",
                                            "Open the felt mill for 300", "Open the toy factory for 400"};
    yard.OpenShop();
    // Both sizes are 16:9, the second twice the first each way, so the layout must hold at either
    // scale.
    for (const Vector2Int size : {Vector2Int{1280, 720}, {2560, 1440}}) {
        SCOPED_TRACE(Format("{}x{}", size.x, size.y));
        Screen::SetResolution(size.x, size.y, WindowMode::Windowed);
        // Lets the interface take up the new resolution before any rectangle is read.
        game.Step();
        EXPECT_TRUE(yard.Sees("The yard is yours!"));
        ExpectHintBeside("Shop/Card");
        for (const std::string& goal : goals)
            EXPECT_TRUE(yard.Sees(goal)) << goal;
        EXPECT_FALSE(Overlap(ScreenRectOf("Goals/List"), ScreenRectOf("Shop/Card")));
        yard.SaveFrame(Format("shop_after_the_tutorial_{}", size.y));
    }
}

TEST_F(Playthrough, APlanIsBoughtOnceAndKeptForGood)
{
    YardPlayer yard{game};
    yard.Start({.money = 100});
    yard.Buy("block_plan");
    EXPECT_EQ(yard.Money(), 95);

    // Waiting on the pad, in the collection, and after a restart, it is not sold again.
    const auto expectOwned = [&] {
        // Runs in three states, and closes the shop again so that the next step starts from the
        // yard. Click throws when the Buy button cannot be clicked, which is how a plan no longer
        // for sale shows itself.
        yard.OpenShop();
        yard.Click("Shop/Card/Tabs/Building tab");
        EXPECT_THROW(yard.Click("Block plan/Buy"), std::runtime_error);
        EXPECT_EQ(yard.Read("Block plan/Owned"), "Owned");
        yard.Click("Shop/Card/Close");
    };
    expectOwned();
    yard.CollectDelivery();
    expectOwned();
    yard.Restart();
    expectOwned();
    yard.Buy("slab_plan");
    // Two plans at 5 each bring 100 down to 90, so none of the refused attempts took money.
    EXPECT_EQ(yard.Money(), 90);
    EXPECT_EQ(CollectionDisplay::CountOf(Resources::Load<ItemDefinition>("block_plan")), 1);
}

TEST_F(Playthrough, CollectionSlotsStayPutWhenAKindRunsOut)
{
    YardPlayer yard{game};
    yard.Start({.money = 100, .owned = {"wheel", "grow_plot", "feeder"}});
    yard.Press(KeyCode::Tab);
    // Slot centres are noted while all three kinds are owned, as the positions to compare with
    // later.
    const Vector2 first = ScreenRectOf("Critter wheel slot").Center();
    const Vector2 last = ScreenRectOf("Feeder station slot").Center();
    yard.Press(KeyCode::Tab);

    // This uses up the only wheel, leaving a gap ahead of the feeder that must not pull its slot
    // forward.
    yard.Place("wheel", {0, 0, -8});
    yard.Press(KeyCode::Tab);
    EXPECT_EQ(ScreenRectOf("Feeder station slot").Center(), last);
    yard.ClickAt(last);
    EXPECT_TRUE(ItemStore::Instance()->IsPlacing()) << "the click lands on the slot that was there before";
    yard.Press(KeyCode::Tab);
    yard.Press(KeyCode::Tab);

    // A new kind takes the empty place.
    yard.Buy("pile");
    yard.CollectDelivery();
    yard.Press(KeyCode::Tab);
    EXPECT_EQ(ScreenRectOf("Cuddle pile slot").Center(), first);
    EXPECT_EQ(ScreenRectOf("Feeder station slot").Center(), last);
}

}  // namespace cw
