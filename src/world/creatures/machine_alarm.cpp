#include "world/creatures/machine_alarm.h"

#include "platform/rendering/camera.h"
#include "platform/scene/schema.h"
#include "world/creatures/damageable.h"
#include "world/creatures/machine_notice.h"

#include <cctype>

namespace cw {
namespace {

constexpr float MostBarGrowth = 4;

}  // namespace

void MachineAlarm::Describe(Schema<MachineAlarm>& schema)
{
    schema.Field("damageable", &MachineAlarm::damageable);
    schema.Field("machineName", &MachineAlarm::machineName);
    schema.Field("alarmedBarDistance", &MachineAlarm::alarmedBarDistance);
    schema.Field("alarmTime", &MachineAlarm::alarmTime);
    schema.Field("onEaten", &MachineAlarm::onEaten);
    schema.Action("ReportBitten", &MachineAlarm::ReportBitten);
    schema.Action("ReportBadlyBitten", &MachineAlarm::ReportBadlyBitten);
}

std::string MachineAlarm::MachineName() const
{
    // In the middle of a sentence: "your critter wheel".
    std::string name = machineName.empty() ? transform->Root()->gameObject->Name() : machineName;
    if (!name.empty())
        name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

void MachineAlarm::ReportBitten() const
{
    MachineNotice::Announce(Format("Critters are biting your {}!", MachineName()), transform->Position());
}

void MachineAlarm::ReportBadlyBitten() const
{
    MachineNotice::Announce(Format("Your {} is nearly eaten! Hurry!", MachineName()), transform->Position());
}

void MachineAlarm::ReportEaten()
{
    reportedDeath = true;
    MachineNotice::Announce(Format("The critters ate your {}.", MachineName()));
    onEaten.Invoke();
}

void MachineAlarm::Start()
{
    if (!damageable)
        damageable = GetComponent<Damageable>();
    if (!damageable)
        return Sleep();
    damageable->WakeOnChange(*this);
    quietBarDistance = damageable->barShowDistance;
    if (damageable->healthBarObject)
        barScale = damageable->healthBarObject->transform->LocalScale();
    lastHealth = damageable->Health;
    lastBiteTime = -alarmTime;
}

void MachineAlarm::LateUpdate()
{
    if (!damageable || reportedDeath)
        return Sleep();
    if (damageable->IsDead()) {
        // A demolished machine dies with health to spare.
        if (damageable->Health <= 0)
            ReportEaten();
        return Sleep();
    }
    if (damageable->Health < std::exchange(lastHealth, damageable->Health))
        lastBiteTime = Time::Now();
    const bool bitten = Time::Now() - lastBiteTime < alarmTime;
    const bool turned = std::exchange(alarmed, bitten) != bitten;
    if (turned)
        damageable->SetBarShowDistance(bitten ? alarmedBarDistance : quietBarDistance);
    // A quiet machine leaves its bar alone, so that a yard at peace costs no pose updates.
    if (alarmed || turned)
        ScaleBarForDistance();
    if (!alarmed)
        Sleep();
}

void MachineAlarm::ScaleBarForDistance() const
{
    const Ref<GameObject> bar = damageable->healthBarObject;
    const auto camera = Camera::Main();
    if (!bar || !camera || quietBarDistance <= 0)
        return;
    // Seen from afar, the bar grows as it goes, so that it reads as well from the far end of the yard as up close.
    const float distance = Vector3::Distance(camera->transform->Position(), transform->Position());
    const float growth = alarmed ? Mathf::Clamp(distance / quietBarDistance, 1.0f, MostBarGrowth) : 1.0f;
    bar->transform->SetLocalScale(barScale * growth);
}

}  // namespace cw
