#pragma once

#include "platform/rendering/screen.h"
#include "platform/scene/behaviour.h"

#include <array>

namespace cw {

class AudioMixer;
class Slider;
class Text;

/// Applies and stores the player's settings, and in a level opens and closes their panel on Escape. Keep it on an
/// object that stays active, not on the panel.
class SettingsMenu : public Behaviour {
public:
    /// These four are looked up when unset: the objects by name, among the active ones.
    Ref<AudioMixer> mixer;
    Ref<Slider> sensitivitySlider;
    Ref<Slider> volumeSlider;
    Ref<GameObject> settingsPanel;
    int menuSceneIndex = 0;
    float defaultSensitivity = 1;
    float defaultVolume = 0.75f;
    /// One for each WindowMode, shown while that mode is chosen; optional.
    std::array<Ref<GameObject>, 3> windowModeMarks;
    /// The question that asks before ResetAll, and the dialog that takes its place when the files could not be
    /// deleted, with the text that says why; optional.
    Ref<GameObject> deleteQuestion;
    Ref<GameObject> deleteFailure;
    Ref<Text> deleteFailureMessage;

    static void Describe(Schema<SettingsMenu>& schema);

    /// At the default size, whatever size is stored.
    void SetWindowed() { ChooseWindowMode(WindowMode::Windowed); }
    void SetFullScreen() { ChooseWindowMode(WindowMode::ExclusiveFullScreen); }
    void SetFullScreenWindow() { ChooseWindowMode(WindowMode::FullScreenWindow); }
    /// Does nothing unless windowed.
    void SaveWindowSize();

    /// Stores the sensitivity slider's value.
    void OnSensitivityChanged();
    /// Linear, in 0..1.
    void SetVolume(float level);

    void LoadMenu();
    void Quit();
    /// Deletes all preferences and the save, and quits. When the files could not be deleted, the game stays open and
    /// says why instead, so that the player can try again or quit.
    void ResetAll();

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationQuit() override { SaveWindowSize(); }
    /// A window left for another opens the pause panel, so that whoever comes back is told that the game waited.
    void OnApplicationPause(bool paused) override;
    /// The next scene applies the stored size, which would undo what the player did to the window meanwhile.
    void OnSceneUnloading() override { SaveWindowSize(); }

    void LogDisplayInfo() const;
    void FindReferences();
    void LoadValues();
    void TogglePanel();
    void ChooseWindowMode(WindowMode mode);
    void ApplyDisplayMode(WindowMode mode, int width, int height);
    void ApplyVolume(float level);
    void SyncSliders();

    WindowMode windowMode = WindowMode::Windowed;
    Resolution nativeResolution;
    Vector2Int defaultWindowSize;
    bool sensitivitySliderSynced = false;
    bool volumeSliderSynced = false;
    float sensitivity = 0;
    float volume = 0;
};

}  // namespace cw
