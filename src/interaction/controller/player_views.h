#pragma once

#include "interaction/controller/view_history.h"
#include "platform/scene/behaviour.h"

namespace cw {

struct ViewPage {
    std::string name;
    Ref<GameObject> view;

    static void Describe(Schema<ViewPage>& schema);
};

/// The half of PlayerInteractionController that decides what the player holds: home, carry, night or a named page,
/// one at a time. Carrying is nothing but the carry view being shown.
///
/// Nothing shows until Unlock. At night the night view wins over every request. The state is kept in the preferences.
class PlayerViews : public Behaviour {
public:
    Ref<GameObject> carryView;
    Ref<GameObject> homeView;
    Ref<GameObject> nightView;
    std::vector<ViewPage> pages;

    static void Describe(Schema<PlayerViews>& schema);

    Ref<GameObject> CarryView() const { return carryView; }
    Ref<GameObject> HomeView() const { return homeView; }
    Ref<GameObject> NightView() const { return nightView; }
    bool IsUnlocked() const { return unlocked; }
    bool IsNightActive() const { return nightActive; }
    const std::string& CurrentPage() const { return page; }
    bool IsCurrentPage(std::string_view name) const { return unlocked && !page.empty() && page == name; }
    InteractionViewMode MainViewMode() const { return mainMode; }
    int HistoryCount() const { return history.Count(); }

    bool IsCarrying() const;
    /// A tool is out, and putting it away gives back the critter that was carried before it.
    bool IsCarryingUnderATool() const;
    bool IsHomeViewActive() const;
    bool IsNightViewActive() const;
    bool CarryChangedThisFrame() const { return carryChangedFrame == Time::FrameCount(); }
    /// What is really shown, even while locked.
    InteractionViewMode GetActiveViewMode() const;
    std::string GetActivePageName() const;
    InteractionViewMode GetCurrentViewMode() const
    {
        return unlocked ? GetActiveViewMode() : InteractionViewMode::None;
    }

    void Unlock();
    void StartCarrying() { ShowCarryView(); }
    void StopCarrying();
    void ShowCarryView() { SwitchMainView(InteractionViewMode::Carry); }
    void ShowHomeView() { SwitchMainView(InteractionViewMode::Home); }
    /// Home, or the night view, without forgetting the main view.
    void ShowDefaultView();
    /// Does nothing for an unknown name.
    void OpenPage(const std::string& name);
    /// Night stands for the main view, and Page for the current page.
    void OpenView(InteractionViewMode requested);
    /// Shows the last entry of the history, which stays there.
    void GoBack();
    /// Leaves the remembered modes as they are.
    void HideAllViews() { ShowOnly(nullptr); }
    void CloseAll() { HideAllViews(); }
    void ResetState();
    void ClearHistory();

    void SaveState();
    /// Shows nothing by itself.
    void LoadState();
    void ReloadState() { LoadState(); }
    void DeleteSavedState();

protected:
    PlayerViews() = default;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override { SaveState(); }

private:
    void BuildPageLookup();
    Ref<GameObject> FindPage(std::string_view name) const;
    void RestoreView();
    void PollNight();
    void ShowMainView();
    /// What shows instead of a page that is not named.
    InteractionViewMode LeavingPages(InteractionViewMode wanted) const;
    void SwitchMainView(InteractionViewMode newMode, const std::string& pageName = {});
    void PushCurrent() { history.PushHistory(GetActiveViewMode()); }
    void PushAndShow(InteractionViewMode newMode, const std::string& pageName = {});
    /// Anything that cannot be shown gives home.
    void ShowMode(InteractionViewMode newMode, std::string pageName = {});
    void ShowOnly(Ref<GameObject> view);
    static void TakeMouseFromTheHands();
    void HidePages(Ref<GameObject> except);
    void MirrorSavedState();

    bool unlocked = false;
    InteractionViewMode mode = InteractionViewMode::Home;
    InteractionViewMode mainMode = InteractionViewMode::Home;  ///< What comes back after the night.
    std::string page;
    ViewHistory history;
    std::vector<ViewPage> pageLookup;  ///< The usable entries of `pages`.
    bool nightActive = false;
    float nextNightPoll = 0;
    int carryChangedFrame = -1;
    Ref<GameObject> shown;  ///< The view last shown; none while all are hidden.

    /// What was last stored or loaded, for the debugger.
    bool savedUnlocked = false;
    InteractionViewMode savedMode = InteractionViewMode::None;
    InteractionViewMode savedMainMode = InteractionViewMode::None;
    std::string savedPage;
    int savedHistoryCount = 0;
};

}  // namespace cw
