#pragma once

#include "platform/scene/behaviour.h"
#include "platform/scene/run_static.h"

namespace cw {

/// Restores its scene when that starts, and saves it every few seconds, on losing focus, on leaving and on quitting.
/// It starts after everything else, so objects that other components reveal in their Start are restored too.
class AutoSaveController : public Behaviour {
public:
    /// Once set, every scene for the rest of the run starts as authored, and is saved over what was there.
    static inline RunStatic<bool> SkipRestoreOnStart;

    float interval = 10;  ///< Seconds.

    static void Describe(Schema<AutoSaveController>& schema);

    static void SaveNow();
    static void LoadNow();
    /// Erases the save and every preference, and quits. Nothing is written after it. When the files cannot be removed,
    /// the player is told so and the game stays open, so that a second call can try again.
    static void DeleteEverythingAndQuit();

private:
    float timer = 0;
    bool hasStarted = false;

    void OnEnable() override;
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void OnSceneUnloading() override;
    void SaveBecauseOf(std::string_view occasion) const;
};

}  // namespace cw
