/*
 * Loads the stored sensitivity, volume and window mode, applies the volume and the display mode,
 * and saves what the player changes. Awake must read the native resolution before it touches the
 * display, because the sizes derive from it. A slider may be hidden when the scene starts, so
 * Update retries each one until it has been synced. Opening the panel clears those flags and reads
 * the stored values again.
 */
#include "core/ui/settings_menu.h"

#include "core/save/save_system.h"
#include "platform/assets/resources.h"
#include "platform/audio/audio_mixer.h"
#include "platform/input/input.h"
#include "platform/scene/application.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/storage/storage_notices.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"
#include "player/camera/orbit_follow_camera.h"

namespace cw {
namespace {

constexpr const char* VolumeKey = "settings.volume";
constexpr const char* WindowModeKey = "settings.windowMode";
constexpr const char* WindowWidthKey = "settings.windowWidth";
constexpr const char* WindowHeightKey = "settings.windowHeight";

constexpr WindowMode DefaultWindowMode = WindowMode::ExclusiveFullScreen;
constexpr float DefaultWindowShare = 0.85f;
constexpr float MinSensitivity = 0.1f;
constexpr float MaxSensitivity = 10;
// Not 0, because the logarithm in ApplyVolume has no finite value there.
constexpr float MinVolume = 0.0001f;  // -80 dB.
constexpr int TitleSceneIndex = 0;

Ref<Slider> FindSlider(std::string_view name)
{
    const Ref<GameObject> object = GameObject::Find(name);
    return object ? object->GetComponent<Slider>() : nullptr;
}

/// False while the slider cannot be seen. It stays silent, since its listener would store what is only being shown.
bool Sync(Ref<Slider> slider, float min, float max, float value)
{
    if (!slider || !slider->gameObject->ActiveInHierarchy())
        return false;
    // The range goes in before the value, so that a sensitivity of 5 is not held against an
    // earlier maximum of, say, 1.
    slider->SetMinValue(min);
    slider->SetMaxValue(max);
    slider->SetValueWithoutNotify(value);
    Log::Info("The slider '{}' shows {}", slider->Name(), slider->Value());
    return true;
}

}  // namespace

void SettingsMenu::Describe(Schema<SettingsMenu>& schema)
{
    schema.Field("mixer", &SettingsMenu::mixer);
    schema.Field("sensitivitySlider", &SettingsMenu::sensitivitySlider);
    schema.Field("volumeSlider", &SettingsMenu::volumeSlider);
    schema.Field("settingsPanel", &SettingsMenu::settingsPanel);
    schema.Field("menuSceneIndex", &SettingsMenu::menuSceneIndex);
    schema.Field("defaultSensitivity", &SettingsMenu::defaultSensitivity);
    schema.Field("defaultVolume", &SettingsMenu::defaultVolume);
    schema.Field("windowModeMarks", &SettingsMenu::windowModeMarks);
    schema.Field("deleteQuestion", &SettingsMenu::deleteQuestion);
    schema.Field("deleteFailure", &SettingsMenu::deleteFailure);
    schema.Field("deleteFailureMessage", &SettingsMenu::deleteFailureMessage);
    schema.Action("SetWindowed", &SettingsMenu::SetWindowed);
    schema.Action("SetFullScreen", &SettingsMenu::SetFullScreen);
    schema.Action("SetFullScreenWindow", &SettingsMenu::SetFullScreenWindow);
    schema.Action("SaveWindowSize", &SettingsMenu::SaveWindowSize);
    schema.Action("OnSensitivityChanged", &SettingsMenu::OnSensitivityChanged);
    schema.Action("SetVolume", &SettingsMenu::SetVolume);
    schema.Action("LoadMenu", &SettingsMenu::LoadMenu);
    schema.Action("Quit", &SettingsMenu::Quit);
    schema.Action("ResetAll", &SettingsMenu::ResetAll);
}

void SettingsMenu::Awake()
{
    // Read before ApplyDisplayMode can change it: the full-screen size and the default window size
    // both come from this value.
    nativeResolution = Screen::CurrentResolution();
    LogDisplayInfo();
    FindReferences();
    LoadValues();

    const auto share = [](int pixels) { return Mathf::RoundToInt(static_cast<float>(pixels) * DefaultWindowShare); };
    // On a display of 1920 x 1080 the default window is 1632 x 918.
    defaultWindowSize = {share(nativeResolution.width), share(nativeResolution.height)};
    windowMode = static_cast<WindowMode>(PlayerPrefs::GetInt(WindowModeKey, static_cast<int>(DefaultWindowMode)));
    ApplyDisplayMode(windowMode, PlayerPrefs::GetInt(WindowWidthKey, defaultWindowSize.x),
                     PlayerPrefs::GetInt(WindowHeightKey, defaultWindowSize.y));
    ApplyVolume(volume);
    SyncSliders();
}

void SettingsMenu::Start()
{
    // A display that does not tell its rate reports 0, which is also "no cap".
    const int rate = Mathf::RoundToInt(Screen::CurrentResolution().refreshRate);
    // The cap is a whole number, so a display at 59.94 Hz gets 60.
    Screen::SetTargetFrameRate(rate);
    Screen::SetVSyncCount(1);
    Log::Info("Frame rate cap: {}", rate);
    ApplyVolume(volume);
    SyncSliders();
}

void SettingsMenu::Update()
{
    if (Input::GetKeyDown(KeyCode::Escape) && SceneManager::ActiveSceneIndex() != TitleSceneIndex && settingsPanel)
        TogglePanel();
    SyncSliders();
}

// Losing the foreground only ever opens the panel. The check for an open one matters, since
// TogglePanel would close it.
void SettingsMenu::OnApplicationPause(bool paused)
{
    if (paused && SceneManager::ActiveSceneIndex() != TitleSceneIndex && settingsPanel &&
        !settingsPanel->ActiveInHierarchy())
        TogglePanel();
}

void SettingsMenu::TogglePanel()
{
    const bool opening = !settingsPanel->ActiveInHierarchy();
    settingsPanel->SetActive(opening);
    if (!opening)
        return;
    // Runs once the panel is active, which gives references that were not found earlier another
    // chance.
    FindReferences();
    // Makes the next SyncSliders write the values that LoadValues is about to read; sliders
    // already synced would otherwise be passed over.
    sensitivitySliderSynced = volumeSliderSynced = false;
    LoadValues();
}

void SettingsMenu::LogDisplayInfo() const
{
    Log::Info("Displays: {}", Screen::DisplayCount());
    if (Screen::DisplayCount() > 0)
        Log::Info("Display size: {} x {}", nativeResolution.width, nativeResolution.height);
}

// Fills only the references that are still empty, so what the scene has wired wins and a repeated
// call looks just for what is missing.
void SettingsMenu::FindReferences()
{
    if (!mixer)
        mixer = Resources::Load<AudioMixer>("master");
    if (!mixer)
        Log::Warning("There is no audio mixer, so the volume cannot be set");
    if (!sensitivitySlider)
        sensitivitySlider = FindSlider("Sensitivity slider");
    if (!volumeSlider)
        volumeSlider = FindSlider("Volume slider");
    if (!settingsPanel)
        settingsPanel = GameObject::Find("Settings panel");
}

void SettingsMenu::LoadValues()
{
    // The key belongs to the camera class, so both sides name the same preference.
    sensitivity = PlayerPrefs::GetFloat(OrbitFollowCamera::SensitivityKey, defaultSensitivity);
    volume = PlayerPrefs::GetFloat(VolumeKey, defaultVolume);
}

// Each flag stays false until its slider could be seen, and then keeps later updates from writing
// to it. Without the flags, every update would set the visible sliders and log it again.
void SettingsMenu::SyncSliders()
{
    if (!sensitivitySliderSynced)
        sensitivitySliderSynced = Sync(sensitivitySlider, MinSensitivity, MaxSensitivity, sensitivity);
    if (!volumeSliderSynced)
        volumeSliderSynced = Sync(volumeSlider, MinVolume, 1, volume);
}

void SettingsMenu::ChooseWindowMode(WindowMode mode)
{
    windowMode = mode;
    // Passes the default size, not the stored one, so choosing windowed mode starts at 85% of the
    // display. A size kept by SaveWindowSize is used by the next Awake.
    ApplyDisplayMode(mode, defaultWindowSize.x, defaultWindowSize.y);
    PlayerPrefs::SetInt(WindowModeKey, static_cast<int>(mode));
    PlayerPrefs::Save();
}

// Only windowed mode uses `width` and `height`, and if either is not positive the whole default
// size replaces them: 1280 x 0 does not keep its 1280. The full-screen modes take the native
// resolution. A mode that is none of the three, as a number read from the preferences may be,
// leaves the screen and the marks as they were.
void SettingsMenu::ApplyDisplayMode(WindowMode mode, int width, int height)
{
    Vector2Int size{nativeResolution.width, nativeResolution.height};
    if (mode == WindowMode::Windowed)
        size = width > 0 && height > 0 ? Vector2Int{width, height} : defaultWindowSize;
    else if (mode != WindowMode::ExclusiveFullScreen && mode != WindowMode::FullScreenWindow)
        return;
    Screen::SetResolution(size.x, size.y, mode);
    Log::Info("Screen size: {} x {}", size.x, size.y);

    // The marks are indexed by the numeric value of WindowMode, so their order in the scene must
    // follow that enum. Empty slots are skipped.
    for (std::size_t i = 0; i < windowModeMarks.size(); ++i)
        if (windowModeMarks[i])
            windowModeMarks[i]->SetActive(static_cast<WindowMode>(i) == mode);
}

void SettingsMenu::SaveWindowSize()
{
    // In full screen these would be the dimensions of the screen and would overwrite the size the
    // player gave the window.
    if (windowMode != WindowMode::Windowed)
        return;
    PlayerPrefs::SetInt(WindowWidthKey, Screen::Width());
    PlayerPrefs::SetInt(WindowHeightKey, Screen::Height());
    PlayerPrefs::Save();
    Log::Info("Stored the window size {} x {}", Screen::Width(), Screen::Height());
}

void SettingsMenu::OnSensitivityChanged()
{
    if (!sensitivitySlider)
        return;
    sensitivity = sensitivitySlider->Value();
    PlayerPrefs::SetFloat(OrbitFollowCamera::SensitivityKey, sensitivity);
    PlayerPrefs::Save();
    Log::Info("Sensitivity: {}", sensitivity);
}

// The level is kept and stored as given, while ApplyVolume clamps its own copy: a level of 0 is
// stored as 0 but applied as 0.0001.
void SettingsMenu::SetVolume(float level)
{
    ApplyVolume(level);
    volume = level;
    PlayerPrefs::SetFloat(VolumeKey, level);
    PlayerPrefs::Save();
    Log::Info("Stored the volume {}", level);
}

void SettingsMenu::ApplyVolume(float level)
{
    if (!mixer)
        return;
    level = Mathf::Clamp(level, MinVolume, 1);
    // A level of 1 gives 0 dB, and each halving takes off about 6 dB, so 0.5 gives about -6.
    const float decibels = 20 * std::log10(level);
    mixer->SetMasterVolume(decibels);
    Log::Info("Volume: {} ({:.1f} dB)", level, decibels);
}

void SettingsMenu::LoadMenu()
{
    SceneManager::LoadScene(menuSceneIndex);
}

void SettingsMenu::Quit()
{
    Application::Quit();
}

// Quits only if the deletion reports no error. After a failure the question gives way to the
// failure panel, and the reason is filled in only if a text for it is wired.
void SettingsMenu::ResetAll()
{
    const std::error_code error = SaveSystem::DeleteEverything();
    if (!error) {
        Log::Info("Deleted the save and all preferences");
        Application::Quit();
        return;
    }
    // What the game held is forgotten and nothing more is saved, so there is no going back to play: only another try,
    // or quitting with the files as this try left them.
    Log::Info("Not everything could be deleted, so the game stays open.");
    SetActive(deleteQuestion, false);
    SetActive(deleteFailure, true);
    if (deleteFailureMessage)
        deleteFailureMessage->text =
            Format("Your files could not be deleted: {}. You can try again, or quit.", StorageNotices::Describe(error));
}

}  // namespace cw
