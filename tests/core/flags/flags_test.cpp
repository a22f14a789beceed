#include "core/flags/all_switches_puzzle.h"
#include "core/flags/cosmetic_unlock.h"
#include "core/flags/object_pair_switch.h"
#include "core/flags/one_shot_prefs_event.h"
#include "core/flags/persistent_trigger_zone.h"
#include "core/flags/prefs_flag_panel_toggle.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "support/game_test.h"

namespace cw {
namespace {

class Flags : public GameTest {
protected:
    std::string heard;

    /// Starts a new run with these objects.
    template <class T>
    Ref<T> NewRun(const std::string& yaml)
    {
        game.Restart();
        return game.Add<T>(yaml);
    }

    void Listen(Event<>& event, std::string word)
    {
        event.AddListener(nullptr, [this, word] { heard += word; });
    }
};

TEST_F(Flags, AOneShotEventFiresOnceEver)
{
    for (int run = 0; run < 2; ++run) {
        const auto event = NewRun<OneShotPrefsEvent>("- {name: Once, components: {OneShotPrefsEvent: {}}}");
        Listen(event->onFirstTime, "first ");
        event->Trigger();
        event->Trigger();
    }
    EXPECT_EQ(heard, "first ");
}

TEST_F(Flags, ASeenPanelIsSwappedAtTheNextStart)
{
    for (const bool seen : {false, true}) {
        const auto toggle = NewRun<PrefsFlagPanelToggle>(R"(
- name: Toggle
  components: {PrefsFlagPanelToggle: {beforeObject: Before, afterObject: After}}
  children: [{name: Before}, {name: After}]
)");
        game.Step();
        toggle->MarkSeen();
        EXPECT_EQ(toggle->afterObject->ActiveSelf(), seen);
        EXPECT_NE(toggle->beforeObject->ActiveSelf(), seen);
    }
}

TEST_F(Flags, AZoneAnswersOnlyThePlayerAndOnlyOnce)
{
    const std::string yaml = R"(
- {name: Zone, boxCollider: {isTrigger: true}, components: {PersistentTriggerZone: {prefsKey: zone}}}
- {name: Crate, boxCollider: {}}
)";
    auto zone = NewRun<PersistentTriggerZone>(yaml);
    Listen(zone->onEnter, "entered ");
    game.Step(3);
    EXPECT_EQ(heard, "");
    game.Add("[{name: Body, tag: Player, boxCollider: {}}, {name: Head, tag: Player, boxCollider: {}}]");
    game.Step(3);
    EXPECT_EQ(heard, "entered ");
    EXPECT_FALSE(zone);

    zone = NewRun<PersistentTriggerZone>(yaml);
    game.Step();
    EXPECT_FALSE(zone);
}

TEST_F(Flags, ThePuzzleIsSolvedOnceAndRestoredEverAfter)
{
    for (int run = 0; run < 2; ++run) {
        const auto puzzle = NewRun<AllSwitchesPuzzle>(R"(
- name: Puzzle
  components: {AllSwitchesPuzzle: {switches: [A, B]}}
  children:
    - {name: A, components: {ObjectPairSwitch: {switchObject: Lamp}}, children: [{name: Lamp}]}
    - {name: B, components: {ObjectPairSwitch: {}}}
)");
        Listen(puzzle->onSolved, "solved ");
        Listen(puzzle->onRestored, "restored ");
        for (const Ref<ObjectPairSwitch>& each : puzzle->switches) {
            game.Step();
            EXPECT_EQ(GameObject::Find("Lamp") != nullptr, puzzle->switches[0]->isOn);
            heard += "switch ";
            each->SwitchOn();
        }
        game.Step(2);
    }
    EXPECT_EQ(heard, "switch switch solved restored switch switch ");
}

TEST_F(Flags, ACosmeticIsOfferedAgainAMinuteAfterTheHatShowsEvenIfTakenMeanwhileAndThenStays)
{
    const std::string yaml = R"(
- name: Cosmetic
  components: {CosmeticUnlock: {offerObject: Offer, rendererObject: Hat, cosmeticMaterial: {color: "#ffaa00"}}}
  children: [{name: Offer}, {name: Hat, mesh: box, active: false}]
)";
    auto cosmetic = NewRun<CosmeticUnlock>(yaml);
    game.Step();
    cosmetic->offerObject->SetActive(false);
    game.Run(70, 0.25f);
    EXPECT_FALSE(cosmetic->offerObject->ActiveSelf()) << "the minute starts when the hat is shown";
    cosmetic->rendererObject->SetActive(true);
    game.Run(30, 0.25f);
    cosmetic->Unlock();
    EXPECT_FALSE(cosmetic->offerObject->ActiveSelf());
    game.Run(29, 0.25f);
    EXPECT_FALSE(cosmetic->offerObject->ActiveSelf());
    game.Run(2, 0.25f);
    EXPECT_TRUE(cosmetic->offerObject->ActiveSelf()) << "the reminder goes on after the cosmetic is taken";

    cosmetic = NewRun<CosmeticUnlock>(yaml);
    game.Step();
    EXPECT_FALSE(cosmetic->offerObject->ActiveSelf());
    EXPECT_EQ(cosmetic->rendererObject->GetComponent<Renderer>()->SharedMaterial(), cosmetic->cosmeticMaterial);
    cosmetic->rendererObject->SetActive(true);
    game.Run(61, 0.25f);
    EXPECT_FALSE(cosmetic->offerObject->ActiveSelf()) << "a later run has no reminder";
}

}  // namespace
}  // namespace cw
