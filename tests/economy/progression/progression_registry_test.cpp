/*
 * Runs two scenes with the same four hints through completing, jumping, resetting and reloading.
 * Enter loads a scene, and Watch notes the index of each onReached event in raised, which the
 * tests compare with the progress they expect. The current step and the unlocked ids are stored
 * per scene and outlive its unloading.
 */
#include "economy/progression/progression_registry.h"

#include "platform/scene/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

class Hints : public GameTest {
protected:
    Ref<ProgressionRegistry> hints;
    std::vector<int> raised;

    void SetUp() override
    {
        const std::string scene = R"(
- {name: Panel, components: {Text: {}}}
- name: Guide
  components:
    ProgressionRegistry: {hintText: /Panel, hintPanel: /Panel, steps: [{text: a}, {text: b}, {text: c}, {text: d}]}
)";
        game.AddContent("scenes/19_first.yaml", scene);
        game.AddContent("scenes/20_second.yaml", scene);
        game.Start();
        Enter(19);
    }

    void Enter(int scene)
    {
        // The event outlives a scene, so a listener left from an earlier call would make Watch run
        // twice and record each step twice.
        SceneManager::SceneLoaded().RemoveAllListeners();
        // Watching from here rather than after the load catches the events replayed for stored
        // progress.
        SceneManager::SceneLoaded().AddListener(nullptr, [this](int) { Watch(); });
        SceneManager::LoadSceneNow(scene);
        game.Step();
    }

    void Watch()
    {
        hints = ProgressionRegistry::Instance();
        raised.clear();
        for (int step = 0; step <= hints->LastIndex(); ++step)
            hints->steps[step].onReached.AddListener(nullptr, [this, step] { raised.push_back(step); });
    }
};

TEST_F(Hints, OnlyTheCurrentStepCompletesAndEachSceneReplaysItsOwn)
{
    hints->CompleteStep(1);
    EXPECT_THAT(game.warnings, SizeIs(1));
    hints->CompleteStep(0);
    // Step 0 is no longer current, so the repeat does nothing.
    hints->CompleteStep(0);
    hints->CompleteCurrent();
    hints->Unlock("drone");
    hints->Unlock("drone");
    EXPECT_THAT(raised, ElementsAre(0, 1, 2));

    Enter(20);
    EXPECT_THAT(raised, ElementsAre(0));
    EXPECT_FALSE(hints->IsUnlocked("drone"));
    Enter(19);
    EXPECT_THAT(raised, ElementsAre(0, 1, 2));
    EXPECT_EQ(hints->hintText->text, "c");
    EXPECT_THAT(hints->UnlockedIds(), ElementsAre("drone"));
}

TEST_F(Hints, OddStoredValuesAreBroughtIntoRangeAndAResetClearsEveryScene)
{
    PlayerPrefs::SetString(ProgressionRegistry::UnlockKey(20), ",a,,b");
    // Of four steps, -3 becomes 0 and 99 becomes 3. Every step up to the current one is raised
    // again, hence step + 1 events.
    for (const auto& [stored, step] : {std::pair{-3, 0}, {99, 3}}) {
        PlayerPrefs::SetInt(ProgressionRegistry::StepKey(20), stored);
        Enter(20);
        EXPECT_EQ(hints->CurrentIndex(), step);
        EXPECT_THAT(raised, SizeIs(step + 1));
        EXPECT_THAT(hints->UnlockedIds(), ElementsAre("a", "b"));
    }
    Enter(19);
    ProgressionRegistry::ResetAllScenes();
    Enter(20);
    EXPECT_EQ(hints->CurrentIndex(), 0);
    EXPECT_THAT(hints->UnlockedIds(), IsEmpty());
}

TEST_F(Hints, JumpingForwardRaisesEventsAndJumpingBackDoesNot)
{
    hints->CompleteCurrent();
    raised.clear();
    // Brought down to the last step, 3; the current step, 1, is raised again on the way.
    hints->JumpTo(99);
    hints->JumpTo(1);
    hints->JumpTo(-1);
    EXPECT_THAT(raised, ElementsAre(1, 2, 3));
    EXPECT_EQ(hints->GetCurrentStepText(), "b");
    EXPECT_THAT(TakeErrors(), SizeIs(1));
}

TEST_F(Hints, ThePanelHidesFiveSecondsAfterTheLastStep)
{
    hints->JumpTo(2);
    game.Run(6, 0.25f);
    hints->CompleteCurrent();
    game.Run(4.75f, 0.25f);
    // Completing the last step once more must not start the five seconds anew: the quarter second
    // that follows hides the panel.
    hints->CompleteCurrent();
    EXPECT_TRUE(hints->hintPanel->ActiveSelf());
    game.Step(1, 0.25f);
    EXPECT_FALSE(hints->hintPanel->ActiveSelf());
}

}  // namespace
}  // namespace cw
