/*
 * Leads the player through a scene's hints and keeps the step reached and the unlocked ids in the
 * preferences, under keys made from the scene's build index. Awake loads them, and Start raises
 * the events of the steps reached so far before showing the current hint. CompleteStep moves on by
 * one and JumpTo to a chosen step; both store the index and raise events. Reaching the last step
 * starts a timer, which Update runs until the panel is hidden.
 */
#include "economy/progression/progression_registry.h"

#include "core/input/key_bindings.h"
#include "platform/animation/animator.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/text.h"

#include <fmt/format.h>

#include <sstream>

namespace cw {
namespace {

// Inclusive: ResetAllScenes covers the indexes 0 to 20, so a scene with a higher index keeps its
// progress unless this is raised.
constexpr int HighestBuildIndex = 20;

void DeleteStored(int buildIndex)
{
    PlayerPrefs::DeleteKey(ProgressionRegistry::StepKey(buildIndex));
    PlayerPrefs::DeleteKey(ProgressionRegistry::UnlockKey(buildIndex));
    PlayerPrefs::Save();
}

}  // namespace

void ProgressionRegistry::Step::Describe(Schema<Step>& schema)
{
    schema.Field("text", &Step::text);
    schema.Field("onReached", &Step::onReached);
}

void ProgressionRegistry::Describe(Schema<ProgressionRegistry>& schema)
{
    schema.Field("steps", &ProgressionRegistry::steps);
    schema.Field("hintText", &ProgressionRegistry::hintText);
    schema.Field("stepAnimator", &ProgressionRegistry::stepAnimator);
    schema.Field("hideDelay", &ProgressionRegistry::hideDelay);
    schema.Field("hintPanel", &ProgressionRegistry::hintPanel);
    schema.Field("debugLog", &ProgressionRegistry::debugLog);
    schema.Action("CompleteStep", &ProgressionRegistry::CompleteStep);
    schema.Action("CompleteCurrent", &ProgressionRegistry::CompleteCurrent);
    schema.Action("JumpTo", &ProgressionRegistry::JumpTo);
    schema.Action("Unlock", &ProgressionRegistry::Unlock);
    schema.Action("Save", &ProgressionRegistry::Save);
    schema.Action("ResetThisScene", &ProgressionRegistry::ResetThisScene);
    schema.Action("ResetAllScenes", &ProgressionRegistry::ResetAllScenes);
    schema.Action("UpdateHintText", &ProgressionRegistry::UpdateHintText);
    schema.Action("RefreshHint", &ProgressionRegistry::RefreshHint);
}

std::string ProgressionRegistry::StepKey(int buildIndex)
{
    return Format("scene{}.hintStep", buildIndex);
}

std::string ProgressionRegistry::UnlockKey(int buildIndex)
{
    return Format("scene{}.unlocked", buildIndex);
}

void ProgressionRegistry::ResetAllScenes()
{
    for (int index = 0; index <= HighestBuildIndex; ++index)
        DeleteStored(index);
    Log::Info("The hints and unlocks of every scene were reset.");
}

void ProgressionRegistry::Awake()
{
    // A second instance stops before loading; Start and OnApplicationQuit test Instance() so that
    // it neither replays nor stores anything.
    if (!ClaimInstanceOrDestroy())
        return;
    buildIndex = SceneManager::ActiveSceneIndex();
    Load();
}

void ProgressionRegistry::Start()
{
    if (Instance() != this)
        return;
    if (!std::exchange(replayed, true)) {
        // The stored step can lie beyond the end of the list: a stored 7 with 4 steps becomes 3.
        // The inner max gives 0 for an empty list, where LastIndex is -1.
        currentIndex = std::min(currentIndex, std::max(LastIndex(), 0));
        RaiseSteps(0, currentIndex);
        UpdateHintText();
        Trace("replayed");
    }
    FinishIfOnLastStep();
}

void ProgressionRegistry::Update()
{
    // Time counts only while the panel is visible, so a panel under a hidden parent keeps the rest
    // of its delay.
    if (!finished || hidden || !hintPanel || !hintPanel->ActiveInHierarchy())
        return;
    hideTimer += Time::DeltaTime();
    if (hideTimer >= hideDelay) {
        hidden = true;
        hintPanel->SetActive(false);
        Trace("hid the panel");
    }
}

void ProgressionRegistry::OnApplicationPause(bool paused)
{
    // A mobile system may end a paused application without a quit callback, so progress is stored
    // here as well.
    if (paused)
        OnApplicationQuit();
}

void ProgressionRegistry::OnApplicationQuit()
{
    if (Instance() == this)
        Save();
}

std::string ProgressionRegistry::GetCurrentStepText() const
{
    // Without the test for an empty list, LastIndex would be -1 and index before the first step.
    return steps.empty() ? "" : steps[std::min(currentIndex, LastIndex())].text;
}

void ProgressionRegistry::CompleteStep(int index)
{
    if (index != currentIndex) {
        if (debugLog)
            Log::Warning("Hint step {} was completed while step {} is current.", index, currentIndex);
        return;
    }
    if (IsOnLastStep()) {
        Trace("are at their end");
        // Skipped once finished, so that repeated calls on the last step do not start the delay
        // again.
        if (!finished)
            FinishIfOnLastStep();
        return;
    }
    // The index is raised and stored before the event, so a handler that asks for the current
    // step, or completes it in turn, already sees the new one.
    ++currentIndex;
    Save();
    UpdateHintText();
    if (stepAnimator)
        stepAnimator->Play();
    RaiseSteps(currentIndex, currentIndex);
    FinishIfOnLastStep();
}

void ProgressionRegistry::JumpTo(int index)
{
    // With 4 steps, 9 becomes 3. A negative index, or an empty list, gives a target below 0 and is
    // refused.
    const int target = std::min(index, LastIndex());
    if (target < 0) {
        Log::Error("There is no hint step {} to jump to.", index);
        return;
    }
    const int previous = std::exchange(currentIndex, target);
    // From 2 to 4 this raises 2, 3 and 4, so the event of the step being left is raised again.
    // From 4 to 2 the loop has no turns.
    RaiseSteps(previous, target);
    UpdateHintText();
    Save();
    FinishIfOnLastStep();
    Trace(Format("jumped from step {}", previous));
}

void ProgressionRegistry::RaiseSteps(int first, int last)
{
    // With no steps Start passes 0 and 0, and the limit of -1 ends the loop before anything is
    // indexed.
    for (int index = first; index <= std::min(last, LastIndex()); ++index) {
        Trace(Format("raise step {}", index));
        steps[index].onReached.Invoke();
    }
}

void ProgressionRegistry::FinishIfOnLastStep()
{
    // Also true of an empty list, since 0 >= -1.
    if (!IsOnLastStep())
        return;
    finished = true;
    hideTimer = 0;
    Trace(Format("will hide in {} s", hideDelay));
}

void ProgressionRegistry::Unlock(const std::string& id)
{
    if (id.empty() || IsUnlocked(id))
        return;
    unlockedIds.push_back(id);
    Save();
    Trace("unlocked " + id);
}

bool ProgressionRegistry::IsUnlocked(const std::string& id) const
{
    return std::ranges::find(unlockedIds, id) != unlockedIds.end();
}

void ProgressionRegistry::Save()
{
    const int scene = SceneManager::ActiveSceneIndex();
    PlayerPrefs::SetInt(StepKey(scene), currentIndex);
    // The ids "lamp" and "saw" are stored as "lamp,saw", which Load splits again.
    PlayerPrefs::SetString(UnlockKey(scene), fmt::to_string(fmt::join(unlockedIds, ",")));
    PlayerPrefs::Save();
    Trace("stored");
}

void ProgressionRegistry::Load()
{
    const int scene = SceneManager::ActiveSceneIndex();
    // The lower bound is applied here, the upper one in Start.
    currentIndex = std::max(PlayerPrefs::GetInt(StepKey(scene)), 0);
    unlockedIds.clear();
    std::istringstream stored(PlayerPrefs::GetString(UnlockKey(scene)));
    for (std::string id; std::getline(stored, id, ',');) {
        // Doubled commas leave empty pieces, which are dropped, as Unlock also refuses an empty
        // id.
        if (!id.empty())
            unlockedIds.push_back(id);
    }
    Trace("loaded");
}

void ProgressionRegistry::ResetThisScene()
{
    DeleteStored(SceneManager::ActiveSceneIndex());
    // The state in memory is cleared along with the stored keys, or the next Save, on pause or
    // quit, would write the old progress back.
    currentIndex = 0;
    unlockedIds.clear();
    hideTimer = 0;
    finished = hidden = replayed = false;
    Trace("reset");
}

void ProgressionRegistry::UpdateHintText()
{
    // The key names are put in at each call and the step's own text is left as it was, so the hint
    // can be refreshed repeatedly.
    if (hintText && currentIndex <= LastIndex())
        hintText->SetText(KeyBindings::Instance()->NameKeysIn(steps[currentIndex].text));
}

void ProgressionRegistry::Trace(std::string_view what) const
{
    if (debugLog)
        Log::Info("Hints of scene {} {} (step {}, {} unlocked).", buildIndex, what, currentIndex, unlockedIds.size());
}

}  // namespace cw
