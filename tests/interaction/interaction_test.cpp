/*
 * Exercises the player's interaction controller against real objects: prompts, key presses, holds,
 * view changes and the spots that give or take a critter. Face builds one target in front of the
 * eye and the tests act through simulated keys or direct calls. Whether the player carries
 * something is tied to the controller's view, so a critter can be shown in the hands or wait
 * beneath an open tool page. Several tests quit and call Face again to see what survives a
 * restart.
 */
#include "economy/income/slot_income_generator.h"
#include "interaction/controller/hands.h"
#include "interaction/hands_test.h"
#include "interaction/interactables/carry/carry_interactable.h"
#include "interaction/interactables/carry/limited_use_carry_interactable.h"
#include "interaction/interactables/carry/switchable_carry_interactable.h"
#include "interaction/interactables/carry/two_stage_carry_interactable.h"
#include "interaction/interactables/station_interactable.h"
#include "platform/scene/register_type.h"
#include "platform/ui/image.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "world/creatures/damageable.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

using Mode = InteractionViewMode;

// Lets a test switch its usability at will and counts uses and repeat ticks separately.
class CountingStation : public StationInteractable {
public:
    bool usable = true;
    int uses = 0;
    int ticks = 0;

    bool CanInteract() override { return usable; }
    void Interact() override { ++uses; }
    void OnRepeatTick() override { ++ticks; }
};

class Interaction : public HandsTest {
protected:
    // Tests as false once the object is destroyed, which is how the demolition tests see their
    // result.
    Ref<GameObject> target;

    /// Puts a box with these components two metres before the player.
    template <class T>
    Ref<T> Face(const std::string& components)
    {
        game.Start();
        // The name has to be registered before the scene text that mentions it is loaded.
        RegisterType<CountingStation, StationInteractable>("CountingStation");
        AddPlayerAnd("- {name: Target, position: [0, 0, 2], boxCollider: {}, components: {" + components + "}}");
        target = GameObject::Find("Target");
        return target->GetComponent<T>();
    }
};

TEST_F(Interaction, AUsableStationHidesTheInteractableAndThePromptNamesTheKeyOnce)
{
    const auto station = Face<CountingStation>("Interactable: {prompt: Open}, CountingStation: {prompt: Crank}");
    int opened = 0;
    // The Interactable and the station share one object, so separate counters show which of them
    // got the press.
    target->GetComponent<Interactable>()->onInteract.AddListener(nullptr, [&] { ++opened; });
    player.Press(KeyCode::E);
    EXPECT_EQ(eye->promptText->text, "Crank [E]");

    station->usable = false;
    player.Press(KeyCode::E);
    EXPECT_EQ(eye->promptText->text, "Open [E]");
    EXPECT_EQ(std::pair(station->uses, opened), std::pair(1, 1));
    // Only the key in square brackets at the end is replaced, along with the space after it. The
    // "(R)" in the middle names another action and stays.
    EXPECT_EQ(eye->FormatPrompt("Take one (R), or feed it [LMB] "), "Take one (R), or feed it [E]");

    target->transform->SetPosition({0, 0, 3.6f});
    game.Step();
    EXPECT_EQ(eye->promptText->text, "");
}

TEST_F(Interaction, AHoldFiresAfterItsTimeAndLookingAwayHidesTheBar)
{
    const auto lever = Face<Interactable>("Interactable: {requiresHold: true}");
    int pulled = 0;
    lever->onInteract.AddListener(nullptr, [&] { ++pulled; });
    player.KeyDown(KeyCode::E);
    game.Run(1);
    // One second fills half the bar, so the whole hold takes two.
    EXPECT_NEAR(eye->holdSlider->Value(), 0.5f, 0.01f);

    game.Add("- {name: Nearer, position: [0, 0, 1], boxCollider: {}, components: {Interactable: {}}}");
    game.Step();
    EXPECT_FALSE(eye->holdSlider->gameObject->ActiveSelf());
    // Removed at once, so the next frame's look already reaches the lever again. The key has been
    // down all the while.
    DestroyImmediate(GameObject::Find("Nearer"));
    game.Run(1.9f);
    // Looking away discarded the first second. Had it been kept, 1 + 1.9 would have passed the two
    // seconds needed.
    EXPECT_EQ(pulled, 0);
    game.Run(0.2f);
    EXPECT_EQ(pulled, 1);
}

TEST_F(Interaction, AHoverListenerMayDestroyWhatIsLookedAt)
{
    // Starts disabled because Face already runs some frames, and the hover would happen before the
    // listener is attached.
    const auto trap = Face<Interactable>("Interactable: {enabled: false}, Damageable: {}");
    trap->onHoverEnter.AddListener(nullptr, [&] { DestroyImmediate(target); });
    // The first hover destroys the target while the controller is still dealing with it. The key
    // press and both labels must then cope with nothing being there.
    trap->SetEnabled(true);
    player.Press(KeyCode::E);
    EXPECT_EQ(eye->promptText->text, "");
    EXPECT_FALSE(eye->collectHint->gameObject->ActiveSelf());
}

TEST_F(Interaction, HoldingTheCollectKeyForTwoSecondsDemolishes)
{
    Face<Damageable>("Damageable: {}");
    player.KeyDown(KeyCode::Q);
    game.Run(1);
    // The fill runs ahead of the clock: half the time shows 1 - (1 - 0.5) * (1 - 0.5) = 0.75.
    EXPECT_NEAR(eye->collectFill->FillAmount(), 0.75f, 0.02f);
    player.KeyUp(KeyCode::Q);
    // A frame with the key up is needed for the release to be noticed; the next hold then starts
    // from zero, so 1.9 seconds are too few.
    game.Step();
    player.Hold(KeyCode::Q, 1.9f);
    EXPECT_TRUE(target);
    player.Hold(KeyCode::Q, 2.1f);
    EXPECT_FALSE(target);
}

TEST_F(Interaction, HoldsOfNoLengthAreCompleteAtOnce)
{
    const auto lever = Face<Interactable>("Interactable: {requiresHold: true, holdDuration: 0}, Damageable: {}");
    // A duration of 0 must count as complete instead of dividing by it.
    EXPECT_EQ(lever->GetHoldProgress(), 1);
    EXPECT_TRUE(lever->AddHoldTime(0));

    eye->collectDuration = 0;
    player.Press(KeyCode::Q);
    EXPECT_FALSE(target);
}

TEST_F(Interaction, OnePressChangesTheHandsOnceWhenTakingAndPuttingShareAKey)
{
    const auto wheel = Face<SlotIncomeGenerator>(
        "SlotIncomeGenerator: {count: 1}, SlotGeneratorInteractable: {withdrawAction: Interact}");
    eye->StartCarrying();
    game.Step();
    player.Press(KeyCode::E);
    // The press puts the critter in, 1 + 1 = 2. If the same press also withdrew, the result would
    // be 1 with full hands.
    EXPECT_EQ(std::pair(wheel->Count(), eye->IsCarrying()), std::pair(2, false));
    player.Press(KeyCode::E);
    EXPECT_EQ(std::pair(wheel->Count(), eye->IsCarrying()), std::pair(1, true));
}

TEST_F(Interaction, TheTickResumesAfterHidingAndAfterEndingByItself)
{
    const auto station = Face<CountingStation>("CountingStation: {id: mill}");
    station->SetState(true);
    // Switching on twice must not start a second tick, which would double the count below.
    station->SetState(true);
    game.Run(2.1f);
    target->SetActive(false);
    target->SetActive(true);
    game.Run(2.1f);
    // Each run of 2.1 seconds yields one tick: one before hiding and one after showing again.
    EXPECT_EQ(station->ticks, 2);

    // Written directly, so SetState is not told. The tick has to end by itself during the five
    // seconds, and the next SetState(true) must be able to start it again.
    station->isOn = false;
    game.Run(5);
    station->SetState(true);
    game.Run(2.1f);
    EXPECT_EQ(station->ticks, 4);

    station->SaveState();
    game.Quit();
    // The same id as before the restart, since the saved state is found by it.
    const auto restarted = Face<CountingStation>("CountingStation: {id: mill}");
    restarted->LoadState();
    EXPECT_TRUE(restarted->IsOn());
}

TEST_F(Interaction, ViewsKeepAShortHistoryThatGoingBackDoesNotShorten)
{
    AddPlayerAnd();
    eye->StartCarrying();
    eye->OpenPage("Tool");
    // A page that does not exist changes neither the active page nor the history.
    eye->OpenPage("Unknown");
    EXPECT_EQ(eye->GetActivePageName(), "Tool");
    eye->GoBack();
    eye->GoBack();
    EXPECT_TRUE(eye->IsCarrying());
    // Starting to carry and opening the tool made the two entries; going back twice neither
    // removed nor added one.
    EXPECT_EQ(eye->HistoryCount(), 2);

    for (int i = 0; i < 6; ++i) {
        eye->StopCarrying();
        eye->StartCarrying();
    }
    // The loop changes view twelve times, and 2 + 12 = 14 is cut to the limit of 10.
    EXPECT_EQ(eye->HistoryCount(), 10);
}

TEST_F(Interaction, ACarriedCritterOutlastsTheNightAndARestart)
{
    const auto lever = Face<Interactable>("Interactable: {}, DayNightCycle: {}");
    eye->StartCarrying();
    DayNightCycle::Instance()->SetNight();
    game.Run(0.4f);
    // At night a page request is ignored, and the lever straight ahead is not hovered either.
    eye->OpenPage("Tool");
    EXPECT_EQ(eye->GetCurrentViewMode(), Mode::Night);
    EXPECT_FALSE(lever->IsHovered());

    DayNightCycle::Instance()->SetDay();
    game.Run(0.4f);
    EXPECT_TRUE(eye->IsCarrying());
    game.Quit();
    Face<Interactable>("DayNightCycle: {}");
    EXPECT_TRUE(eye->IsCarrying());
}

TEST_F(Interaction, ACritterCarriedBeforeAToolIsBackAfterTheNightThatPutTheToolAway)
{
    Face<Interactable>("Interactable: {}, DayNightCycle: {}");
    eye->StartCarrying();
    eye->OpenPage("Tool");
    DayNightCycle::Instance()->SetNight();
    game.Run(0.4f);
    EXPECT_EQ(eye->GetCurrentViewMode(), Mode::Night);

    DayNightCycle::Instance()->SetDay();
    game.Run(0.4f);
    // Day brings back the critter that lay beneath the tool, not the tool page itself.
    EXPECT_TRUE(eye->IsCarrying());
}

TEST_F(Interaction, HandsTakeNothingMoreWhileACritterWaitsUnderATool)
{
    Face<Interactable>("Interactable: {}");
    // Makes home the view beneath the tool, so nothing is waiting there.
    eye->ShowHomeView();
    eye->OpenPage("Tool");
    EXPECT_TRUE(Hands::CanTake()) << "a tool opened with empty hands";
    eye->GoBack();

    eye->StartCarrying();
    eye->OpenPage("Tool");
    EXPECT_FALSE(Hands::CanTake());
    eye->GoBack();
    EXPECT_TRUE(eye->IsCarrying());
}

TEST_F(Interaction, CarrySpotsGiveNothingWhileACritterWaitsUnderATool)
{
    // All three spots are set up ready to give, so a refusal can only come from the critter
    // waiting under the tool.
    const auto taker = Face<CarryInteractable>(
        "CarryInteractable: {canPickUp: true}, SwitchableCarryInteractable: {isEnabled: true, useCustomPrompt: true}, "
        "TwoStageCarryInteractable: {secondStageReady: true}");
    const auto source = target->GetComponent<SwitchableCarryInteractable>();
    const auto bath = target->GetComponent<TwoStageCarryInteractable>();
    int refusals = 0;
    source->onRefused.AddListener(nullptr, [&] { ++refusals; });
    eye->StartCarrying();
    eye->OpenPage("Tool");
    EXPECT_EQ(source->GetPrompt(), source->enabledCarryingPrompt);
    EXPECT_EQ(bath->GetCustomPrompt(), bath->secondStageCarryingPrompt);
    const std::vector<std::pair<std::string, Ref<Interactable>>> givers{
        {"a carry spot", taker}, {"an armed source", source}, {"a two-stage spot", bath}};
    for (const auto& [name, spot] : givers) {
        EXPECT_FALSE(spot->Interact()) << name;
        // A critter given in spite of this would replace the tool page with the carry view, losing
        // track of the one beneath.
        EXPECT_TRUE(eye->IsCarryingUnderATool()) << name << " gave a second critter";
    }
    // Refusing must also leave the spots as they were; giving would have disarmed the source and
    // used up the second stage.
    EXPECT_TRUE(source->IsEnabled() && bath->secondStageReady) << "a critter was given up";
    EXPECT_EQ(refusals, 0) << "an armed source refuses full hands without a word";
    // The direct way into the hands is barred as well, not only the one through Interact.
    taker->TakeIntoHands();
    EXPECT_FALSE(eye->IsCarrying());

    eye->GoBack();
    EXPECT_TRUE(eye->IsCarrying());
}

TEST_F(Interaction, CarrySpotsGiveAndTakeByTheirRules)
{
    const auto limited = Face<LimitedUseCarryInteractable>(
        "LimitedUseCarryInteractable: {}, SwitchableCarryInteractable: {}, TwoStageCarryInteractable: {}");
    const auto source = target->GetComponent<SwitchableCarryInteractable>();
    const auto oven = target->GetComponent<TwoStageCarryInteractable>();
    const auto use = [&](Interactable& spot) {
        // Stored first because the order in which the arguments of the pair are evaluated is not
        // fixed, and the hands must be read after the use.
        const bool accepted = spot.Interact();
        return std::pair(accepted, eye->IsCarrying());
    };
    EXPECT_EQ(use(*limited), std::pair(false, false));
    EXPECT_EQ(use(*source), std::pair(false, false));
    source->Enable();
    EXPECT_EQ(use(*source), std::pair(true, true));
    // An armed source gives once and disarms itself.
    EXPECT_FALSE(source->IsEnabled());
    EXPECT_EQ(use(*oven), std::pair(true, false));
    // The first stage has taken the critter; until the second is ready there is nothing to hand
    // back.
    EXPECT_EQ(use(*oven), std::pair(false, false));
    oven->SetSecondStageReady();
    EXPECT_EQ(use(*oven), std::pair(true, true));
    EXPECT_EQ(use(*limited), std::pair(true, false));
    // Undoes the deposit just made: the critter returns to the hands and the spot counts as unused
    // again.
    limited->GiveBackUse();
    EXPECT_TRUE(eye->IsCarrying() && limited->IsUnused());
}

}  // namespace
}  // namespace cw
