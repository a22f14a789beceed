/*
 * Small handlers that buttons and keys call to continue a game, load a scene, return to the menu
 * or stop time. They hold no running state of their own and hand over to LevelProgress,
 * SceneManager or Time.
 */
#include "core/scene_flow/scene_controls.h"

#include "core/save/auto_save_controller.h"
#include "core/scene_flow/level_progress.h"
#include "platform/input/input.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void ContinueButton::Describe(Schema<ContinueButton>& schema)
{
    schema.Field("label", &ContinueButton::label);
    schema.Action("Continue", &ContinueButton::Continue);
}

// Settled once: progress made later does not change the label, and with progress its authored text
// stays.
void ContinueButton::Start()
{
    if (label && !LevelProgress::HasProgress())
        label->SetText("New game");
}

void ContinueButton::Continue()
{
    const Ref<LevelProgress> progress = LevelProgress::Instance();
    if (!progress) {
        Log::Error("There is no LevelProgress to continue from.");
        return;
    }
    // A new game has nothing to leave unloaded, and skipping would leave all of it unsaved.
    if (Input::GetKey(KeyCode::L) && LevelProgress::HasProgress())
        *AutoSaveController::SkipRestoreOnStart = true;
    progress->Continue();
}

void SceneLoader::Describe(Schema<SceneLoader>& schema)
{
    schema.Action("LoadScene", &SceneLoader::LoadScene);
    schema.Action("LoadSceneAsync", &SceneLoader::LoadSceneAsync);
}

void SceneLoader::LoadScene(int buildIndex)
{
    SceneManager::LoadScene(buildIndex);
}

void DevSceneReloadHotkey::Update()
{
    // True only in the frame the key goes down, so holding F1 loads the menu once.
    if (Input::GetKeyDown(KeyCode::F1))
        SceneManager::LoadScene(MenuScene);
}

// Resume sets the scale to 1, not to what it was: 0.5 before Pause comes back as 1.
void TimeScaleControl::Describe(Schema<TimeScaleControl>& schema)
{
    schema.Action("Pause", &TimeScaleControl::Pause);
    schema.Action("Resume", &TimeScaleControl::Resume);
}

}  // namespace cw
