#include "world/creatures/machine_notice.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void MachineNotice::Describe(Schema<MachineNotice>& schema)
{
    schema.Field("panel", &MachineNotice::panel);
    schema.Field("text", &MachineNotice::text);
    schema.Field("duration", &MachineNotice::duration);
    schema.Field("onShown", &MachineNotice::onShown);
    schema.Action("Show", &MachineNotice::Show);
}

void MachineNotice::Announce(const std::string& news)
{
    if (const auto notice = Instance())
        notice->Show(news);
}

void MachineNotice::Show(const std::string& news)
{
    if (text)
        text->text = news;
    remaining = duration;
    SetActive(panel, true);
    onShown.Invoke();
    Log::Info("Told the player: {}", news);
}

void MachineNotice::Update()
{
    if (remaining <= 0)
        return;
    remaining -= Time::DeltaTime();
    if (remaining <= 0)
        SetActive(panel, false);
}

}  // namespace cw
