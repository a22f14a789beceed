#pragma once

#include "platform/scene/behaviour.h"

// Small targets for buttons and keys. Their operations are static, so wiring needs no component to reach them.

namespace cw {

class Text;

inline constexpr int MenuScene = 0;

/// Goes on in the stored level. Holding L at the time skips restoring the saved world, for the rest of the run.
class ContinueButton : public Behaviour {
public:
    Ref<Text> label;  ///< Optional. Reads "New game" while there is nothing to continue.

    static void Describe(Schema<ContinueButton>& schema);
    static void Continue();

private:
    void Start() override;
};

class SceneLoader : public Behaviour {
public:
    static void Describe(Schema<SceneLoader>& schema);
    static void LoadScene(int buildIndex);
    /// Every load waits for the end of the frame, so this is the same as LoadScene.
    static void LoadSceneAsync(int buildIndex) { LoadScene(buildIndex); }
};

/// F1 returns to the menu.
class DevSceneReloadHotkey : public Behaviour {
    void Update() override;
};

class TimeScaleControl : public Behaviour {
public:
    static void Describe(Schema<TimeScaleControl>& schema);
    static void Pause() { Time::SetScale(0); }
    static void Resume() { Time::SetScale(1); }
};

}  // namespace cw
