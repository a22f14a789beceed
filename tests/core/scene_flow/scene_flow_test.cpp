/*
 * Checks which level Continue leads to and which objects outlive a scene change. Two numbered
 * levels are added as content, and each records itself in LevelProgress when it starts; the stored
 * level is then read back after a restart or set by hand. Continue also touches the flag that
 * AutoSaveController reads to skip restoring, so both are checked together.
 */
#include "core/save/auto_save_controller.h"
#include "core/scene_flow/level_progress.h"
#include "core/scene_flow/persistent_object_registry.h"
#include "core/scene_flow/scene_controls.h"
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"

namespace cw {
namespace {

class SceneFlow : public GameTest {
protected:
    void SetUp() override
    {
        const std::string scene = R"(
- {name: Progress, components: {LevelProgress: {}}}
- {name: Level, components: {DevSceneReloadHotkey: {}, LifecycleEvents: {onStart: [LevelProgress.RecordActiveScene]}}}
)";
        game.AddContent("scenes/20_early.yaml", scene);
        game.AddContent("scenes/21_late.yaml", scene);
    }

    void Enter(int scene)
    {
        SceneLoader::LoadScene(scene);
        // SceneLoader gets frames to finish the change, and the new level's start event gets to
        // record it.
        game.Step(2);
    }
};

TEST_F(SceneFlow, ContinuingReturnsToTheLastLevelPlayedNotTheHighest)
{
    game.Start();
    EXPECT_FALSE(LevelProgress::HasProgress());
    Enter(21);
    Enter(20);
    // Both levels bring a LevelProgress of their own, yet one is left after the visits to both.
    EXPECT_THAT(FindObjectsOfType<LevelProgress>(), testing::SizeIs(1));

    game.Restart();
    // Asks for a record in the scene that the restarted game is in; the stored 20 must still be
    // what Continue finds.
    game.Add("- {name: Progress, components: {LevelProgress: {}}}")->GetComponent<LevelProgress>()->RecordActiveScene();
    ContinueButton::Continue();
    game.Step();
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), 20);
    EXPECT_FALSE(*AutoSaveController::SkipRestoreOnStart);

    player.KeyDown(KeyCode::L);
    game.Step();
    ContinueButton::Continue();
    EXPECT_TRUE(*AutoSaveController::SkipRestoreOnStart);
}

TEST_F(SceneFlow, AStoredLevelThatIsNoLevelContinuesIntoTheFirst)
{
    const auto progress =
        game.Add<LevelProgress>("- {name: Progress, components: {LevelProgress: {minBuildIndex: -9}}}");
    // With a minimum of -9, both 0 and -4 would pass as levels if that bound alone decided. They
    // lead to 1, as does 99, for which no scene exists.
    for (const auto& [stored, target] : {std::pair{21, 21}, {0, 1}, {-4, 1}, {99, 1}}) {
        progress->SetLevel(stored);
        EXPECT_EQ(progress->GetContinueLevel(), target);
    }
    progress->SetLevel(21);
    progress->DeleteSaved();
    EXPECT_FALSE(progress->IsPastFirstLevel() || LevelProgress::HasProgress());
}

TEST_F(SceneFlow, AKeptObjectTakesItsWholeHierarchyAlongEvenWhenUnregistered)
{
    const auto registry = game.Add<PersistentObjectRegistry>(R"(
- {name: Keeper, components: {PersistentObjectRegistry: {objects: [null, /Band/Drums]}}}
- {name: Band, children: [{name: Drums}, {name: Bass}]}
- {name: Late}
- {name: Stray}
)");
    EXPECT_THAT(game.warnings, testing::SizeIs(1));
    registry->Register(GameObject::Find("Late"));
    registry->Register(GameObject::Find("Late"));
    EXPECT_THAT(registry->GetObjects(), testing::SizeIs(3));
    // Taking Late off the list does not undo its keeping: it is still found after the change.
    registry->Unregister(GameObject::Find("Late"));

    Enter(20);
    // Only Drums was listed, but a child cannot be kept apart from its root, so Band and Bass come
    // along. Stray's absence proves that the old scene was really unloaded.
    EXPECT_TRUE(registry && GameObject::Find("/Band/Drums") && GameObject::Find("/Band/Bass") &&
                GameObject::Find("Late"));
    EXPECT_FALSE(GameObject::Find("Stray"));
}

}  // namespace
}  // namespace cw
