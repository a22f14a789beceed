/*
 * Shows a notice while only the old preferences' marker exists, and on confirmation wipes them and
 * writes the current marker.
 */
#include "core/ui/save_version_notice.h"

#include "core/scene_flow/level_progress.h"
#include "economy/wallet/money_wallet.h"
#include "platform/scene/schema.h"
#include "platform/storage/player_prefs.h"

namespace cw {
namespace {

constexpr std::string_view MarkerValue = "yes";

void ReplaceOldPreferences()
{
    PlayerPrefs::DeleteAll();
    // The level held in memory would be played, and stored again at the quit.
    if (const Ref<LevelProgress> progress = LevelProgress::Instance())
        progress->DeleteSaved();

    // These markers must be written after the wipe, which would otherwise remove them too.
    for (const MoneyWallet::Bonus& bonus : MoneyWallet::Bonuses)
        PlayerPrefs::SetString(bonus.markerKey, MarkerValue);
    PlayerPrefs::SetString(SaveVersionNotice::CurrentVersionKey, MarkerValue);
    PlayerPrefs::Save();
    Log::Info("Replaced the preferences of the earlier version");
}

}  // namespace

void SaveVersionNotice::Describe(Schema<SaveVersionNotice>& schema)
{
    schema.Field("noticePanel", &SaveVersionNotice::noticePanel);
    schema.Action("Show", &SaveVersionNotice::Show);
    schema.Action("Hide", &SaveVersionNotice::Hide);
    schema.Action("Confirm", &SaveVersionNotice::Confirm);
}

bool SaveVersionNotice::NeedsNotice()
{
    // A confirmation removes the old key and sets the current one, so the notice does not return
    // at the next start.
    return PlayerPrefs::HasKey(OldVersionKey) && !PlayerPrefs::HasKey(CurrentVersionKey);
}

void SaveVersionNotice::Start()
{
    if (!noticePanel)
        Log::Error("The version notice has no panel");
    SetShown(NeedsNotice());
}

void SaveVersionNotice::SetShown(bool shown)
{
    if (noticePanel)
        noticePanel->SetActive(shown);
}

void SaveVersionNotice::Confirm()
{
    // Show can be called from wiring at other times, so without the old key confirming just hides
    // the panel and wipes nothing.
    if (PlayerPrefs::HasKey(OldVersionKey))
        ReplaceOldPreferences();
    Hide();
}

}  // namespace cw
