#include "core/save/auto_save_controller.h"

#include "core/save/save_system.h"
#include "core/scene_flow/level_progress.h"
#include "economy/progression/progression_registry.h"
#include "platform/scene/application.h"
#include "platform/scene/log.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/storage_notices.h"

namespace cw {

void AutoSaveController::Describe(Schema<AutoSaveController>& schema)
{
    schema.ExecutionOrder(1000);
    schema.Field("interval", &AutoSaveController::interval);
    schema.Action("SaveNow", &AutoSaveController::SaveNow);
    schema.Action("LoadNow", &AutoSaveController::LoadNow);
    schema.Action("DeleteEverythingAndQuit", &AutoSaveController::DeleteEverythingAndQuit);
}

void AutoSaveController::SaveNow()
{
    SaveSystem::SaveActiveScene();
}

void AutoSaveController::LoadNow()
{
    SaveSystem::LoadActiveScene();
}

void AutoSaveController::DeleteEverythingAndQuit()
{
    // What is held in memory goes first; the files go last, all at once.
    if (const Ref<LevelProgress> progress = LevelProgress::Instance())
        progress->DeleteSaved();
    ProgressionRegistry::ResetAllScenes();
    if (const std::error_code error = SaveSystem::DeleteEverything()) {
        // Quitting now would look like success. The game stays open with nothing saved, so that another press can try
        // again; the files are as this try left them.
        StorageNotices::Post(Format("Your files could not be deleted: {}. Nothing more is saved in this run: try "
                                    "again, or quit.",
                                    StorageNotices::Describe(error)));
        return;
    }
    Application::Quit();
}

void AutoSaveController::OnEnable()
{
    if (!hasStarted)
        SaveSystem::SetRestoreDue(true);
}

void AutoSaveController::Start()
{
    timer = 0;
    hasStarted = true;
    SaveSystem::SetRestoreDue(false);
    if (*SkipRestoreOnStart)
        SaveSystem::SkipRestore(SceneManager::ActiveSceneIndex());
    else
        LoadNow();
}

void AutoSaveController::Update()
{
    timer += Time::DeltaTime();
    if (timer >= interval) {
        timer = 0;
        SaveNow();
    }
}

void AutoSaveController::OnDisable()
{
    if (!hasStarted)
        SaveSystem::SetRestoreDue(false);
}

void AutoSaveController::OnApplicationPause(bool paused)
{
    if (paused)
        SaveBecauseOf("pausing");
}

void AutoSaveController::OnApplicationQuit()
{
    SaveSystem::SetQuitting();
    SaveBecauseOf("quitting");
}

void AutoSaveController::OnSceneUnloading()
{
    if (!Application::IsQuitting())
        SaveBecauseOf("leaving");
}

void AutoSaveController::SaveBecauseOf(std::string_view occasion) const
{
    // These messages reach a disabled controller too, whose scene was never restored.
    if (!hasStarted)
        return;
    Log::Info("Saving scene {} on {}.", SceneManager::ActiveSceneIndex(), occasion);
    SaveNow();
}

}  // namespace cw
