#pragma once

#include "platform/scene/singleton.h"

namespace cw {

/// Remembers the level that the player was last in, as a build index. Kept across scene loads.
class LevelProgress : public Behaviour, public Singleton<LevelProgress> {
public:
    static constexpr int FirstLevel = 1;

    int minBuildIndex = FirstLevel;  ///< Scenes below this are not levels.
    bool verbose = true;

    static void Describe(Schema<LevelProgress>& schema);
    static int GetActiveBuildIndex();
    /// Whether a level is stored or a save file exists.
    static bool HasProgress();

    int Level() const { return level; }
    /// The stored level, or the first if that is no level.
    int GetContinueLevel();
    bool IsPastFirstLevel();

    /// Reads the stored level, once.
    void Load();
    /// Forgets the level in memory and reads the stored one again.
    void Reload();
    void Save();
    /// Stores the active scene if it is a level, even an earlier one.
    void RecordActiveScene();
    void SetLevel(int buildIndex);
    void ResetProgress() { SetLevelTo(FirstLevel); }
    /// Removes the stored level and forgets the one in memory.
    void DeleteSaved();

    void Continue();
    /// Loads the scene, and stores it if it is a level.
    void LoadLevel(int buildIndex);

private:
    int level = FirstLevel;
    bool loaded = false;

    void Awake() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void SetLevelTo(int buildIndex);
    void Trace(std::string_view what) const;
};

}  // namespace cw
