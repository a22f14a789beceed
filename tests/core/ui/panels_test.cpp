/*
 * Checks which panel is open and whether the cursor is free, as menus are shown and hidden. Panels
 * are opened through an opener, which hands them to the single manager, and that manager has to
 * survive a scene change with its panels gone. The cursor controller is watched through its events
 * and through the global cursor state.
 */
#include "core/ui/cursor_lock_controller.h"
#include "core/ui/panel_manager.h"
#include "core/ui/panel_opener.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "support/game_test.h"

namespace cw {
namespace {

using Panels = GameTest;

TEST_F(Panels, OneIsOpenAtATimeAndTheManagerOutlivesThem)
{
    game.AddContent("scenes/20_empty.yaml", "- {name: Second manager, components: {PanelManager: {}}}");
    const Ref<GameObject> a = game.Add("- {name: A, active: false}");
    const Ref<GameObject> b = game.Add("- {name: B, active: false}");
    const auto opener = game.Add<PanelOpener>("- {components: {PanelOpener: {}}}");

    // Opening B closes A. The next two calls have no panel to open, so they warn once each and
    // leave B as it is.
    opener->OpenPanel(a);
    opener->OpenPanel(b);
    opener->Open();
    opener->OpenPanel(nullptr);
    EXPECT_FALSE(a->ActiveSelf());
    EXPECT_TRUE(b->ActiveSelf());
    EXPECT_EQ(game.warnings.size(), 2u);

    const Ref<PanelManager> manager = PanelManager::Instance();
    // The loaded scene brings a manager of its own, which has to give way to the one already
    // there.
    SceneManager::LoadSceneNow(20);
    game.Step();
    EXPECT_TRUE(PanelManager::Instance() == manager);
    EXPECT_FALSE(GameObject::Find("Second manager"));
    manager->CloseCurrent();
    EXPECT_FALSE(manager->Current());
}

TEST_F(Panels, TheCursorIsFreeOnlyWhileAMenuIsActiveInTheHierarchy)
{
    // The list holds a null, which has to be passed over. Menu is active in itself throughout, so
    // its inactive Folder decides.
    const auto controller = game.Add<CursorLockController>(R"(
- components: {CursorLockController: {extraMenuObjects: [null, Folder/Menu]}}
  children: [{name: Folder, active: false, children: [{name: Menu}]}]
)");
    std::string changes;
    controller->onCursorLocked.AddListener(nullptr, [&] { changes += "locked "; });
    controller->onCursorFreed.AddListener(nullptr, [&] { changes += "freed "; });

    for (const bool open : {false, true, false}) {
        controller->transform->Child(0)->gameObject->SetActive(open);
        game.Step(2);
        // The lock is undone by hand, and the controller has to set it again within a frame
        // without raising its event a second time.
        Cursor::SetLockState(CursorLockMode::None);
        game.Step();
        EXPECT_EQ(Cursor::LockState(), open ? CursorLockMode::Confined : CursorLockMode::Locked);
        EXPECT_EQ(Cursor::Visible(), open);
    }
    EXPECT_EQ(changes, "locked freed locked ");
}

}  // namespace
}  // namespace cw
