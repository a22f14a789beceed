/*
 * Queues the ids that the achievement service reports as earned and shows their titles one at a
 * time. The listener from Awake only fills the queue; Update counts the time down, takes the next
 * id once it has run out, and shows or hides the panel.
 */
#include "economy/achievements/achievement_notice.h"

#include "economy/achievements/achievements.h"
#include "platform/online/achievement_service.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void AchievementNotice::Describe(Schema<AchievementNotice>& schema)
{
    schema.Field("panel", &AchievementNotice::panel);
    schema.Field("title", &AchievementNotice::title);
    schema.Field("duration", &AchievementNotice::duration);
    schema.Field("onShown", &AchievementNotice::onShown);
}

void AchievementNotice::Awake()
{
    AchievementService::Get().earned.AddListener(this, [this](const std::string& id) { waiting.push_back(id); });
}

void AchievementNotice::Update()
{
    // Falls on below 0 while nothing waits; the next title sets it anew.
    remaining -= Time::UnscaledDeltaTime();
    if (remaining <= 0 && !waiting.empty()) {
        title->text = Achievements::TitleOf(waiting.front());
        waiting.pop_front();
        remaining = duration;
        onShown.Invoke();
    }
    SetActive(panel, remaining > 0);
}

}  // namespace cw
