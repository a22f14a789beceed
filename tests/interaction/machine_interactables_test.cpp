/*
 * Checks the interactables that stand in front of machines: when they accept a critter, when they
 * hand one over and what their prompts say. AddMachine places machine components and their
 * interactables on one object before the player, and the tests fill or empty the hands directly to
 * set up each case. Recorded events show the order of effects, so an event raised twice or on a
 * refused use fails the comparison. Throughout, full hands must leave the machine's contents
 * untouched.
 */
#include "interaction/controller/hands.h"
#include "interaction/hands_test.h"
#include "interaction/interactables/machines/carrier_exchange_station.h"
#include "interaction/interactables/machines/carrier_load_interactable.h"
#include "interaction/interactables/machines/collector_pickup.h"
#include "interaction/interactables/machines/drone_dock_interactable.h"
#include "interaction/interactables/machines/loadable_station_interactable.h"
#include "interaction/interactables/machines/producer_collect_interactable.h"
#include "interaction/interactables/machines/stack_interactable.h"
#include "interaction/interactables/task_item_interactable.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "world/machines/carrier_follower.h"
#include "world/machines/collector_drone.h"
#include "world/machines/creature_catcher.h"
#include "world/machines/item_stack_producer.h"
#include "world/machines/loadable_station.h"
#include "world/machines/timed_producer.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class MachineInteractables : public HandsTest {
protected:
    std::vector<std::string> events;

    /// In front of the player, with children A, B and C.
    template <class T>
    Ref<T> AddMachine(const std::string& components)
    {
        AddPlayerAnd("- {name: Machine, position: [0, 0, 2], boxCollider: {}, children: [{name: A}, {name: B}, "
                     "{name: C}], components: {" +
                     components + "}}");
        return FindObjectOfType<T>();
    }

    void Record(Event<>& event, const char* name)
    {
        // Only the pointer to the name is kept, so it has to outlive the listener; string literals
        // do.
        event.AddListener(eye, [this, name] { events.push_back(name); });
    }

    void PressCarrying(KeyCode key)
    {
        Hands::Fill();
        // Gives the controller a frame to notice the filled hands before the key goes down.
        game.Step();
        player.Press(key);
    }

    const std::string& Prompt() const { return eye->promptText->text; }
};

// Two visuals mean room for two critters. The trailing comma lets another component follow
// directly in the scene text.
constexpr const char* Carrier = "CarrierFollower: {itemVisuals: [A, B], enableDelay: 999}, ";

TEST_F(MachineInteractables, CarrierTakesCrittersUntilFullAndGivesThemBackByItsOwnKey)
{
    // Format fills the single braces with the carrier and turns the doubled ones into the literal
    // braces of the scene text.
    const auto bed =
        AddMachine<CarrierLoadInteractable>(Format("{}CarrierLoadInteractable: {{useCustomPrompt: true}}", Carrier));
    Record(bed->onDeposited, "in");
    Record(bed->onBecameFull, "full");
    Record(bed->onWithdrawn, "out");
    Record(bed->onBecameEmpty, "empty");
    EXPECT_THAT(Prompt(), HasSubstr("Empty carrier"));

    PressCarrying(KeyCode::E);
    EXPECT_TRUE(bed->carrier->HasItems());
    PressCarrying(KeyCode::E);
    // HasItems is not the same as a count above zero: it reads false here while the prompt shows
    // 2/2.
    EXPECT_FALSE(bed->carrier->HasItems());
    EXPECT_THAT(Prompt(), HasSubstr("2/2 critters\nTake one off (R)"));
    // The deposit key with empty hands must not take one off; that belongs to R alone.
    player.Press(KeyCode::E);
    EXPECT_FALSE(Hands::AreFull());

    // With both carrier and hands full, neither key may move a critter, so the count stays 2.
    PressCarrying(KeyCode::E);
    player.Press(KeyCode::R);
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_EQ(bed->LoadedCount(), 2);

    // Three presses for two critters: the first two fill the hands, the third finds the carrier
    // empty and raises no further event.
    for (int left = 2; left >= 0; --left) {
        Hands::Empty();
        game.Step();
        player.Press(KeyCode::R);
        EXPECT_EQ(Hands::AreFull(), left > 0);
    }
    EXPECT_THAT(events, ElementsAre("in", "in", "full", "out", "out", "empty"));
}

TEST_F(MachineInteractables, ExchangeWiredOnAFullCarrierLeavesTheCritterInTheHands)
{
    const auto head = AddMachine<CarrierExchangeStation>(Format("{}CarrierExchangeStation: {{}}", Carrier));
    EXPECT_FALSE(head->CanInteract());
    PressCarrying(KeyCode::E);
    PressCarrying(KeyCode::E);
    // The two presses have filled the carrier. Interact is now called directly, past the
    // CanInteract check a key press might meet.
    Hands::Fill();
    head->Interact();
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_EQ(head->GetPrompt(), CarrierExchangeStation::FullText);

    Hands::Empty();
    // The same call works in the other direction when the hands are empty, leaving 2 - 1 = 1 on
    // the carrier.
    head->Interact();
    EXPECT_TRUE(Hands::AreFull());
    EXPECT_EQ(head->carrier->Count(), 1);
}

TEST_F(MachineInteractables, PileBreedsWhileCompleteAndStartsOverWhenOneIsTakenOff)
{
    const auto pile = AddMachine<StackInteractable>("ItemStackProducer: {items: [A, B], product: C, count: 1, delay: "
                                                    "2}, StackInteractable: {useCustomPrompt: true}");
    Record(pile->onItemPlaced, "placed");
    Record(pile->onFilled, "filled");
    PressCarrying(KeyCode::E);
    EXPECT_THAT(events, ElementsAre("placed", "filled"));
    game.Run(1.5f);
    // Taking one off puts it into the hands, so the next press of E can lay it back without
    // filling them again.
    player.Press(KeyCode::Q);
    EXPECT_EQ(pile->Count(), 1);
    player.Press(KeyCode::E);
    game.Run(1.5f);
    // The delay of 2 began again when the pile was completed anew. Had the first 1.5 seconds
    // counted, 3 would have been enough.
    EXPECT_FALSE(pile->HasProduct());
    game.Run(0.6f);
    EXPECT_THAT(Prompt(), HasSubstr("Take the new critter"));

    EXPECT_TRUE(pile->TryTakeProduct());
    // Empties the hands so that the second refusal is due to the missing product and not to full
    // hands.
    Hands::Empty();
    EXPECT_FALSE(pile->TryTakeProduct());
    // The pile is still complete, so the next product comes without touching it.
    game.Run(2.1f);
    EXPECT_TRUE(pile->HasProduct());
}

TEST_F(MachineInteractables, PileNeedsNoProductAndHoldsNoMoreThanItHasPlaces)
{
    const auto pile =
        AddMachine<StackInteractable>("ItemStackProducer: {items: [A, B], count: 7}, StackInteractable: {}");
    // A count of 7 is cut to the two places the items offer.
    EXPECT_EQ(pile->Count(), 2);
    EXPECT_TRUE(pile->IsComplete());
    EXPECT_FALSE(pile->Interact());
    // Must do nothing harmful when no product is configured.
    pile->ResetProduct();
}

TEST_F(MachineInteractables, ACatchIsKeptFromFullHandsAndHandedOverOnce)
{
    game.Start();
    // The key contains the customId given below. It is set before the machine is added so that the
    // catcher starts out holding a catch.
    PlayerPrefs::SetInt("catcher.stocked.holding", 1);
    const auto dock = AddMachine<DroneDockInteractable>(
        "CollectorDrone: {enabled: false}, DroneDockInteractable: {}, TimedProducer: {}, ProducerCollectInteractable: "
        "{}, LoadableStation: {loaded: true, ready: true}, LoadableStationInteractable: {}, "
        "CreatureCatcher: {customId: stocked, hook: A, hookAnchor: B}, CollectorPickupInteractable: {}");
    // The drone component is disabled, so the state written here by hand is not moved on by its
    // own update.
    dock->drone->state = DroneState::Delivered;
    dock->drone->carrying = true;
    dock->GetComponent<TimedProducer>()->MakeReady();
    Record(dock->onInteract, "dock");
    Record(dock->GetComponent<ProducerCollectInteractable>()->onInteract, "producer");

    for (const Ref<Interactable>& front : dock->GetComponents<Interactable>()) {
        SCOPED_TRACE(front->DebugName());
        Hands::Fill();
        EXPECT_FALSE(front->Interact());
        Hands::Empty();
        EXPECT_TRUE(front->Interact());
        EXPECT_TRUE(Hands::AreFull());
        // Hands are emptied again so that the last refusal shows the catch is gone, not that there
        // is no room.
        Hands::Empty();
        EXPECT_FALSE(front->Interact());
    }
    // One entry for each, although both were used three times: refused uses raise no event.
    EXPECT_THAT(events, ElementsAre("dock", "producer"));
}

TEST_F(MachineInteractables, WhatWouldHandOverACritterSaysTheHandsAreFullWhileOneWaitsUnderATool)
{
    game.Start();
    PlayerPrefs::SetInt("catcher.stocked.holding", 1);
    // Every giver gets its own stock, with D and E for the carrier so that it does not share
    // visuals with the pile or the catcher.
    AddPlayerAnd(R"(
- name: Machine
  position: [0, 0, 2]
  boxCollider: {}
  children: [{name: A}, {name: B}, {name: C}, {name: D}, {name: E}]
  components:
    CollectorDrone: {enabled: false}
    DroneDockInteractable: {}
    LoadableStation: {loaded: true, ready: true}
    LoadableStationInteractable: {}
    CreatureCatcher: {customId: stocked, hook: A, hookAnchor: B}
    CollectorPickupInteractable: {}
    ItemStackProducer: {items: [A, B], product: C, count: 2, minDelay: 0.1, maxDelay: 0.1}
    StackInteractable: {useCustomPrompt: true}
    CarrierFollower: {itemVisuals: [D, E], enableDelay: 999, Count: 1}
    CarrierLoadInteractable: {useCustomPrompt: true}
    CarrierExchangeStation: {}
    TaskItemInteractable: {onInteract: [TaskItemInteractable.Collect]}
)");
    const auto dock = FindObjectOfType<DroneDockInteractable>();
    dock->drone->state = DroneState::Delivered;
    dock->drone->carrying = true;
    // Well past the delay of 0.1, so the pile has bred; the assertion after it stops the test if
    // the later prompts would prove nothing.
    game.Run(0.5f);
    ASSERT_TRUE(FindObjectOfType<StackInteractable>()->HasProduct());
    Hands::Empty();
    // The counterpart to the check below: with free hands no prompt may mention full ones.
    for (const Ref<Interactable>& front : dock->GetComponents<Interactable>())
        EXPECT_THAT(front->GetPrompt(), testing::Not(HasSubstr("full")))
            << front->DebugName() << " says so with free hands";

    Hands::Fill();
    // The tool page covers the critter, so the hands look free on screen while Hands must still
    // report them as taken.
    eye->OpenPage("Tool");
    game.Step();
    for (const Ref<Interactable>& front : dock->GetComponents<Interactable>())
        EXPECT_EQ(front->GetPrompt(), CarryInteractable::DefaultHandsFullPrompt) << front->DebugName();
    const auto head = FindObjectOfType<CarrierExchangeStation>();
    // The station is checked separately, and it must stay usable, or its prompt would not be shown
    // to explain the refusal.
    ASSERT_TRUE(head->CanInteract());
    EXPECT_EQ(head->GetPrompt(), CarryInteractable::DefaultHandsFullPrompt);
    EXPECT_THAT(Prompt(), HasSubstr("Your hands are full"));

    // Tries the keys that deposit, withdraw and take off; afterwards the critter under the tool,
    // the carrier's count, the drone's load and the product must be unchanged.
    for (const KeyCode key : {KeyCode::E, KeyCode::R, KeyCode::Q})
        player.Press(key);
    EXPECT_TRUE(eye->IsCarryingUnderATool()) << "a critter was handed over, or the one kept back was lost";
    EXPECT_EQ(FindObjectOfType<CarrierFollower>()->Count(), 1);
    EXPECT_TRUE(dock->IsReadyToUnload() && FindObjectOfType<StackInteractable>()->HasProduct());
}

TEST_F(MachineInteractables, WithoutTheirMachinesTheySaySoOnceAndTakeNothing)
{
    const auto any = AddMachine<Interactable>(
        "DroneDockInteractable: {}, ProducerCollectInteractable: {}, LoadableStationInteractable: {}, "
        "CollectorPickupInteractable: {}, StackInteractable: {useCustomPrompt: true}, "
        "CarrierLoadInteractable: {useCustomPrompt: true}");
    Hands::Fill();
    for (const Ref<Interactable>& front : any->GetComponents<Interactable>()) {
        // Some stay silent and some report being out of order, but none may throw or promise a
        // critter.
        EXPECT_THAT(front->GetPrompt(), testing::AnyOf("", "Out of order"));
        EXPECT_FALSE(front->Interact());
    }
    EXPECT_TRUE(Hands::AreFull());
    // Six components, one error each, even though each was asked for its prompt and then used.
    EXPECT_EQ(TakeErrors().size(), 6u);
}

}  // namespace
}  // namespace cw
