/*
 * Keeps the player's level as a build index in PlayerPrefs and loads the scene to continue in.
 * Load reads the stored value once, guarded by loaded, and the methods that set a level write it
 * at once through Save. Recording a level is measured against minBuildIndex, continuing against
 * FirstLevel.
 */
#include "core/scene_flow/level_progress.h"

#include "core/save/save_system.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {
namespace {

constexpr std::string_view LevelKey = "progress.level";

}  // namespace

void LevelProgress::Describe(Schema<LevelProgress>& schema)
{
    schema.ExecutionOrder(-100);
    schema.Field("minBuildIndex", &LevelProgress::minBuildIndex);
    schema.Field("verbose", &LevelProgress::verbose);
    schema.Action("Save", &LevelProgress::Save);
    schema.Action("RecordActiveScene", &LevelProgress::RecordActiveScene);
    schema.Action("SetLevel", &LevelProgress::SetLevel);
    schema.Action("ResetProgress", &LevelProgress::ResetProgress);
    schema.Action("DeleteSaved", &LevelProgress::DeleteSaved);
    schema.Action("Continue", &LevelProgress::Continue);
    schema.Action("LoadLevel", &LevelProgress::LoadLevel);
}

int LevelProgress::GetActiveBuildIndex()
{
    return SceneManager::ActiveSceneIndex();
}

bool LevelProgress::HasProgress()
{
    // A save file alone is enough. With no level stored, Load then falls back to FirstLevel.
    return PlayerPrefs::HasKey(LevelKey) || SaveSystem::SaveExists();
}

void LevelProgress::Awake()
{
    if (ClaimPersistentInstance())
        Load();
}

void LevelProgress::OnApplicationPause(bool paused)
{
    // Mobile systems may end a paused application without a quit call, so the level is stored here
    // too.
    if (paused)
        OnApplicationQuit();
}

void LevelProgress::OnApplicationQuit()
{
    // A duplicate that is still waiting to be destroyed has never read the level.
    if (Instance() == this)
        Save();
}

int LevelProgress::GetContinueLevel()
{
    // IsPastFirstLevel must run first, since it loads the level that SceneExists is asked about. A
    // stored 4 gives 4 if that scene exists and otherwise 1; a stored 0 gives 1.
    return IsPastFirstLevel() && SceneManager::SceneExists(level) ? level : FirstLevel;
}

bool LevelProgress::IsPastFirstLevel()
{
    Load();
    return level > FirstLevel;
}

void LevelProgress::Load()
{
    if (std::exchange(loaded, true))
        return;
    level = PlayerPrefs::GetInt(LevelKey, FirstLevel);
    Trace("loaded");
}

void LevelProgress::Reload()
{
    loaded = false;
    Load();
}

void LevelProgress::Save()
{
    PlayerPrefs::SetInt(LevelKey, level);
    PlayerPrefs::Save();
}

void LevelProgress::RecordActiveScene()
{
    const int active = GetActiveBuildIndex();
    // An unchanged level is not written again.
    if (active >= minBuildIndex && active != level)
        SetLevelTo(active);
}

void LevelProgress::SetLevel(int buildIndex)
{
    // A lower index is raised, not refused: with a minimum of 3, a 1 is stored as 3.
    SetLevelTo(std::max(buildIndex, minBuildIndex));
}

void LevelProgress::SetLevelTo(int buildIndex)
{
    level = buildIndex;
    Save();
    Trace("stored");
}

void LevelProgress::DeleteSaved()
{
    PlayerPrefs::DeleteKey(LevelKey);
    PlayerPrefs::Save();
    level = FirstLevel;
    // Makes the next Load ask PlayerPrefs again instead of trusting the value in memory.
    loaded = false;
    Trace("deleted");
}

void LevelProgress::Continue()
{
    const int target = GetContinueLevel();
    Trace(Format("continues in scene {}", target));
    SceneManager::LoadScene(target);
}

void LevelProgress::LoadLevel(int buildIndex)
{
    // Unlike SetLevel, this does not raise a low index: with a minimum of 3, scene 1 is loaded and
    // the stored level stays as it was.
    if (buildIndex >= minBuildIndex) {
        level = buildIndex;
        Save();
    }
    SceneManager::LoadScene(buildIndex);
}

void LevelProgress::Trace(std::string_view what) const
{
    if (verbose)
        Log::Info("Level progress {}: level {}.", what, level);
}

}  // namespace cw
