#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Animator;
class Text;

/// A scene's guide: its hints in order, how far the player has come, and what has been unlocked there.
/// Loading the scene raises the event of every step reached again, so those events reveal things and never grant them.
class ProgressionRegistry : public Behaviour, public Singleton<ProgressionRegistry> {
public:
    struct Step {
        std::string text;
        Event<> onReached;

        static void Describe(Schema<Step>& schema);
    };

    std::vector<Step> steps;  ///< At least one.
    Ref<Text> hintText;
    Ref<Animator> stepAnimator;  ///< Restarted at each new hint.
    Ref<GameObject> hintPanel;
    float hideDelay = 5;  ///< Seconds for which the last hint is shown.
    bool debugLog = true;

    static void Describe(Schema<ProgressionRegistry>& schema);
    /// Deletes the stored steps and unlocks of every scene.
    static void ResetAllScenes();
    /// The preferences that hold a scene's step (a number) and its unlocked ids (joined with commas).
    static std::string StepKey(int buildIndex);
    static std::string UnlockKey(int buildIndex);

    int CurrentIndex() const { return currentIndex; }
    int LastIndex() const { return static_cast<int>(steps.size()) - 1; }
    bool IsStepCompleted(int index) const { return index < currentIndex; }
    bool IsCurrentStep(int index) const { return index == currentIndex; }
    bool IsOnLastStep() const { return currentIndex >= LastIndex(); }
    /// The hint panel has been put away, a while after the last step was reached.
    bool IsHintHidden() const { return hidden; }
    std::string GetCurrentStepText() const;

    /// Moves on if that is the current step; any other is ignored.
    void CompleteStep(int index);
    void CompleteCurrent() { CompleteStep(currentIndex); }
    /// Going forward raises the events from the current step to that one; going back raises none.
    void JumpTo(int index);

    /// An id must not contain a comma.
    void Unlock(const std::string& id);
    bool IsUnlocked(const std::string& id) const;
    const std::vector<std::string>& UnlockedIds() const { return unlockedIds; }
    std::vector<std::string> GetUnlockedIdsCopy() const { return unlockedIds; }

    void Save();
    void Load();
    void ResetThisScene();
    void UpdateHintText();
    /// For events that pass a number.
    void RefreshHint(int /*ignored*/) { UpdateHintText(); }

private:
    int currentIndex = 0;
    std::vector<std::string> unlockedIds;
    float hideTimer = 0;
    bool finished = false;
    bool hidden = false;
    bool replayed = false;
    int buildIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void RaiseSteps(int first, int last);
    void FinishIfOnLastStep();
    void Trace(std::string_view what) const;
};

}  // namespace cw
