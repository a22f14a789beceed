/*
 * Decides which one view the player has in the hands and keeps that choice across night and
 * restarts. Requests go through SwitchMainView or ShowDefaultView, which put the view being left
 * into the history, then through ShowMode, which settles `mode` and `page`, to ShowOnly, which
 * switches the objects. `mode` is what was asked for last, while the queries look at the objects
 * themselves, so hiding everything changes the answers but not the memory. A regular poll of the
 * day-night cycle puts the night view over the rest and brings `mainMode` back in the morning.
 */
#include "interaction/controller/player_views.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {
namespace {

using Mode = InteractionViewMode;

constexpr float RestoreDelay = 0.05f;
constexpr float NightPollInterval = 0.3f;

constexpr const char* UnlockedKey = "view.unlocked";
constexpr const char* ModeKey = "view.mode";
constexpr const char* MainModeKey = "view.mainMode";
constexpr const char* PageKey = "view.page";

// False for an unassigned view, and also for one that is switched on under a hidden parent.
bool IsShown(const Ref<GameObject>& view)
{
    return view && view->ActiveInHierarchy();
}

/// `mode`, unless it is none that the player could have chosen.
Mode ChosenOr(Mode mode, Mode fallback)
{
    return mode == Mode::None || mode == Mode::Night ? fallback : mode;
}

// Home when nothing is stored. None and Night can come out too, so callers pass the result through
// ChosenOr before showing it.
Mode StoredMode(const char* key)
{
    return static_cast<Mode>(PlayerPrefs::GetInt(key, static_cast<int>(Mode::Home)));
}

}  // namespace

void ViewPage::Describe(Schema<ViewPage>& schema)
{
    schema.Field("name", &ViewPage::name);
    schema.Field("view", &ViewPage::view);
}

void PlayerViews::Describe(Schema<PlayerViews>& schema)
{
    schema.Field("carryView", &PlayerViews::carryView);
    schema.Field("homeView", &PlayerViews::homeView);
    schema.Field("nightView", &PlayerViews::nightView);
    schema.Field("pages", &PlayerViews::pages);
    schema.Action("Unlock", &PlayerViews::Unlock);
    schema.Action("StartCarrying", &PlayerViews::StartCarrying);
    schema.Action("StopCarrying", &PlayerViews::StopCarrying);
    schema.Action("ShowCarryView", &PlayerViews::ShowCarryView);
    schema.Action("ShowHomeView", &PlayerViews::ShowHomeView);
    schema.Action("ShowDefaultView", &PlayerViews::ShowDefaultView);
    schema.Action("OpenPage", &PlayerViews::OpenPage);
    schema.Action("OpenView", &PlayerViews::OpenView);
    schema.Action("GoBack", &PlayerViews::GoBack);
    schema.Action("HideAllViews", &PlayerViews::HideAllViews);
    schema.Action("CloseAll", &PlayerViews::CloseAll);
    schema.Action("ResetState", &PlayerViews::ResetState);
    schema.Action("ClearHistory", &PlayerViews::ClearHistory);
    schema.Action("SaveState", &PlayerViews::SaveState);
    schema.Action("LoadState", &PlayerViews::LoadState);
    schema.Action("ReloadState", &PlayerViews::ReloadState);
    schema.Action("DeleteSavedState", &PlayerViews::DeleteSavedState);
}

bool PlayerViews::IsCarrying() const
{
    return unlocked && IsShown(carryView);
}

bool PlayerViews::IsCarryingUnderATool() const
{
    return unlocked && GetActiveViewMode() == Mode::Page && history.LastMode() == Mode::Carry;
}

bool PlayerViews::IsHomeViewActive() const
{
    return unlocked && IsShown(homeView);
}

bool PlayerViews::IsNightViewActive() const
{
    return unlocked && IsShown(nightView);
}

// Asks the objects, not `mode`, so after HideAllViews this is None although `mode` still says
// Carry.
Mode PlayerViews::GetActiveViewMode() const
{
    if (IsShown(carryView))
        return Mode::Carry;
    if (IsShown(homeView))
        return Mode::Home;
    if (IsShown(nightView))
        return Mode::Night;
    return GetActivePageName().empty() ? Mode::None : Mode::Page;
}

std::string PlayerViews::GetActivePageName() const
{
    const auto shown = std::ranges::find_if(pageLookup, IsShown, &ViewPage::view);
    return shown == pageLookup.end() ? "" : shown->name;
}

// Only the first call acts. It asks the cycle directly, as `nightActive` may be a poll behind, and
// pushes nothing, since no view is being left.
void PlayerViews::Unlock()
{
    if (std::exchange(unlocked, true))
        return;
    ShowMode(DayNightCycle::IsNightNow() ? Mode::Night : Mode::Home);
    SaveState();
}

// ShowHomeView does nothing while locked, so a carry view that is out then has to be hidden
// directly.
void PlayerViews::StopCarrying()
{
    if (unlocked)
        ShowHomeView();
    else
        HideAllViews();
}

// Unlike ShowHomeView this leaves `mainMode` alone, so a morning after it can still bring back the
// carry view.
void PlayerViews::ShowDefaultView()
{
    if (!unlocked)
        return;
    // Asked for at nightfall, before the next poll would have seen the night.
    PollNight();
    PushAndShow(nightActive ? Mode::Night : Mode::Home);
    SaveState();
}

void PlayerViews::OpenPage(const std::string& name)
{
    if (FindPage(name))
        SwitchMainView(Mode::Page, name);
}

// A Page request with no current page falls through to home. The night check goes by the last
// poll.
void PlayerViews::OpenView(Mode requested)
{
    if (requested == Mode::Night)
        requested = mainMode;
    if (nightActive)
        ShowDefaultView();
    else if (requested == Mode::Carry)
        ShowCarryView();
    else if (requested == Mode::Page && !page.empty())
        OpenPage(page);
    else
        ShowHomeView();
}

// Going back twice shows the same view twice, as the entry is not removed. LeavingPages and
// IsCarryingUnderATool read that entry as well.
void PlayerViews::GoBack()
{
    if (!unlocked)
        return;
    ShowMode(nightActive ? Mode::Night : history.LastMode());
    SaveState();
}

// The fields are reset before ClearHistory because that call saves: what it stores is the locked,
// empty state.
void PlayerViews::ResetState()
{
    unlocked = false;
    mode = Mode::None;
    mainMode = Mode::Home;
    page.clear();
    HideAllViews();
    ClearHistory();
}

void PlayerViews::ClearHistory()
{
    history.Clear();
    SaveState();
}

void PlayerViews::SaveState()
{
    PlayerPrefs::SetInt(UnlockedKey, unlocked ? 1 : 0);
    PlayerPrefs::SetInt(ModeKey, static_cast<int>(mode));
    PlayerPrefs::SetInt(MainModeKey, static_cast<int>(mainMode));
    PlayerPrefs::SetString(PageKey, page);
    // Store only sets values; the single Save after it writes them together with the four keys
    // above.
    history.Store();
    PlayerPrefs::Save();
    MirrorSavedState();
}

void PlayerViews::LoadState()
{
    unlocked = PlayerPrefs::GetInt(UnlockedKey) == 1;
    // May be Night or None here. RestoreView replaces those, whereas `mainMode` is cleaned at
    // once.
    mode = StoredMode(ModeKey);
    mainMode = ChosenOr(StoredMode(MainModeKey), Mode::Home);
    page = PlayerPrefs::GetString(PageKey);
    history.Load();
    MirrorSavedState();
}

// Of the live state only the history is cleared. The other fields stay, and the next SaveState
// stores them again.
void PlayerViews::DeleteSavedState()
{
    for (const char* key : {UnlockedKey, ModeKey, MainModeKey, PageKey})
        PlayerPrefs::DeleteKey(key);
    ViewHistory::DeleteStored();
    PlayerPrefs::Save();
    history.Clear();
}

// The lookup comes first because hiding pages walks it. PollNight comes after loading, as it needs
// `unlocked` and must not have its `mainMode` overwritten.
void PlayerViews::Awake()
{
    BuildPageLookup();
    HideAllViews();
    LoadState();
    PollNight();
}

void PlayerViews::Start()
{
    Invoke(&PlayerViews::RestoreView, RestoreDelay);
}

void PlayerViews::Update()
{
    if (Time::Now() < nextNightPoll)
        return;
    nextNightPoll = Time::Now() + NightPollInterval;
    PollNight();
}

void PlayerViews::OnApplicationPause(bool paused)
{
    if (paused)
        SaveState();
}

void PlayerViews::BuildPageLookup()
{
    pageLookup.clear();
    // The first of two entries with the same name wins. Leaving out empty names lets FindPage("")
    // mean that no page is open.
    for (const ViewPage& entry : pages)
        if (!entry.name.empty() && entry.view && !FindPage(entry.name))
            pageLookup.push_back(entry);
}

Ref<GameObject> PlayerViews::FindPage(std::string_view name) const
{
    const auto entry = std::ranges::find(pageLookup, name, &ViewPage::name);
    return entry == pageLookup.end() ? nullptr : entry->view;
}

// Saved at night with `mainMode` Carry and loaded by day: `page` is empty, `mode` is Night and
// gives way to `mainMode`, so the carry view returns.
void PlayerViews::RestoreView()
{
    if (!unlocked)
        HideAllViews();
    else if (nightActive)
        ShowMode(Mode::Night);
    else if (FindPage(page))
        ShowMode(Mode::Page, page);
    else
        ShowMode(LeavingPages(ChosenOr(mode, ChosenOr(mainMode, Mode::Home))));
}

void PlayerViews::PollNight()
{
    const auto cycle = DayNightCycle::Instance();
    if (!cycle)
        return;
    // Kept up to date even while locked. Without a cycle the last known value stands.
    const bool wasNight = std::exchange(nightActive, cycle->IsNight());
    if (!unlocked)
        return;

    const Mode shown = GetActiveViewMode();
    // Nightfall with the carry view out makes `mainMode` Carry. If nothing is shown, the earlier
    // `mainMode` stays.
    if (nightActive && !wasNight)
        mainMode = ChosenOr(shown, mainMode);
    // Also puts the night view back within a poll when something else has replaced or hidden it.
    if (nightActive && (!wasNight || shown != Mode::Night))
        ShowMode(Mode::Night);
    // By day, views that are all hidden stay hidden; only a night view still showing is replaced.
    if (!nightActive && (wasNight || shown == Mode::Night))
        ShowMainView();
}

void PlayerViews::ShowMainView()
{
    // Carry, then a tool, then night: `mainMode` is Page, the history ends in Carry, and so Carry
    // comes back. Writing it here also ends the Page setting.
    mainMode = ChosenOr(LeavingPages(mainMode), Mode::Home);
    ShowMode(mainMode);
    SaveState();
}

Mode PlayerViews::LeavingPages(Mode wanted) const
{
    // A tool that cannot come back is put away as by going back, which gives back a critter carried before it.
    return wanted == Mode::Page ? history.LastMode() : wanted;
}

void PlayerViews::SwitchMainView(Mode newMode, const std::string& pageName)
{
    if (!unlocked)
        return;
    // At night a request is not remembered: it shows the night view and the morning still goes by
    // the older `mainMode`.
    if (!nightActive)
        mainMode = newMode;
    PushAndShow(nightActive ? Mode::Night : newMode, pageName);
    SaveState();
}

void PlayerViews::PushAndShow(Mode newMode, const std::string& pageName)
{
    // Must come before ShowMode, since it records what is on screen at this moment.
    PushCurrent();
    ShowMode(newMode, pageName);
}

// The name is taken by value because RestoreView and OpenView hand in `page` itself, which is
// overwritten below.
void PlayerViews::ShowMode(Mode newMode, std::string pageName)
{
    const Ref<GameObject> pageView = newMode == Mode::Page ? FindPage(pageName) : nullptr;
    mode = pageView || newMode == Mode::Carry || newMode == Mode::Night ? newMode : Mode::Home;
    page = pageView ? std::move(pageName) : "";
    if (pageView)
        ShowOnly(pageView);
    else
        ShowOnly(mode == Mode::Carry ? carryView : mode == Mode::Night ? nightView : homeView);
}

// Null hides everything. A main view comes on before the others go off, a page only after them.
void PlayerViews::ShowOnly(Ref<GameObject> view)
{
    // Read before anything is switched, so that the carry frame is marked only when the carry view
    // really came or went.
    const bool wasCarrying = IsShown(carryView);
    const bool isPage = view != carryView && view != homeView && view != nightView;
    if (view && !isPage)
        view->SetActive(true);
    for (const Ref<GameObject>& other : {carryView, homeView, nightView})
        if (other && other != view)
            other->SetActive(false);
    HidePages(view);
    if (view && isPage)
        view->SetActive(true);
    if (IsShown(carryView) != wasCarrying)
        carryChangedFrame = Time::FrameCount();
    // Showing the same view again keeps a press that is under way.
    if (view != shown)
        TakeMouseFromTheHands();
    shown = view;
}

void PlayerViews::TakeMouseFromTheHands()
{
    // A press that began with one thing in the hands is not for the next: the gun that comes out at nightfall does not
    // fire the click meant for a belt's port.
    for (const KeyCode button : {KeyCode::Mouse0, KeyCode::Mouse1, KeyCode::Mouse2})
        Input::TakePress(button);
}

void PlayerViews::HidePages(Ref<GameObject> except)
{
    // Compares objects, not names, so a view shared by two entries stays on.
    for (const ViewPage& entry : pageLookup)
        if (entry.view && entry.view != except)
            entry.view->SetActive(false);
}

void PlayerViews::MirrorSavedState()
{
    savedUnlocked = unlocked;
    savedMode = mode;
    savedMainMode = mainMode;
    savedPage = page;
    savedHistoryCount = history.Count();
}

}  // namespace cw
