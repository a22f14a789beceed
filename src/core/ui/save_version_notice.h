#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Tells a player of the earlier version that their preferences cannot be used, and replaces them with a bonus.
class SaveVersionNotice : public Behaviour {
public:
    /// Only whether these preferences exist matters.
    static constexpr std::string_view OldVersionKey = "version.1";
    static constexpr std::string_view CurrentVersionKey = "version.2";

    Ref<GameObject> noticePanel;

    static void Describe(Schema<SaveVersionNotice>& schema);
    static bool NeedsNotice();

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }
    /// Wipes all preferences if old ones exist. The save file is left alone.
    void Confirm();

private:
    void Start() override;
    void SetShown(bool shown);
};

}  // namespace cw
