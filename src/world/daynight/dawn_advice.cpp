/*
 * Watches for the change between day and night, and compares the machines standing at nightfall
 * with those left at dawn. If there were some and none is left, Begin puts the advice into the
 * hint panel, Keep holds it there on each late update, and End gives the panel back once a machine
 * stands.
 */
#include "world/daynight/dawn_advice.h"

#include "economy/progression/progression_registry.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "world/creatures/damageable.h"
#include "world/creatures/machine_alarm.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {

void DawnAdvice::Describe(Schema<DawnAdvice>& schema)
{
    schema.Field("panel", &DawnAdvice::panel);
    schema.Field("label", &DawnAdvice::label);
    schema.Field("advice", &DawnAdvice::advice);
    schema.Field("onAdvised", &DawnAdvice::onAdvised);
}

void DawnAdvice::LateUpdate()
{
    const auto cycle = DayNightCycle::Instance();
    if (!cycle)
        return;
    const bool night = cycle->IsNight();
    // Taken once per night. A yard that was already empty at nightfall gives 0, and so no advice
    // at dawn.
    if (night && !wasNight)
        machinesAtNightfall = StandingMachines();
    else if (!night && wasNight && machinesAtNightfall > 0 && StandingMachines() == 0)
        Begin();
    // Updated only after both comparisons, which need the previous value to notice the change.
    wasNight = night;

    if (advising)
        StandingMachines() > 0 ? End() : Keep();
}

int DawnAdvice::StandingMachines()
{
    // Every machine raises the alarm when it is bitten.
    const auto machines = FindObjectsOfType<MachineAlarm>();
    return static_cast<int>(std::ranges::count_if(machines, [](const Ref<MachineAlarm>& machine) {
        // A machine without a damageable counts as standing.
        return !machine->damageable || !machine->damageable->IsDead();
    }));
}

void DawnAdvice::Begin()
{
    advising = true;
    Keep();
    onAdvised.Invoke();
    Log::Info("The night took every machine, and the hint says what to do next");
}

void DawnAdvice::Keep()
{
    // The hints may have hidden their panel meanwhile, or written a new step.
    SetActive(panel, true);
    // The text is assigned only when it differs, though this runs every frame while advising.
    if (label && label->text != advice)
        label->text = advice;
}

void DawnAdvice::End()
{
    advising = false;
    const auto hints = ProgressionRegistry::Instance();
    // The hint text is rewritten before the panel's visibility is settled. With no registry the
    // panel is hidden.
    if (hints)
        hints->UpdateHintText();
    SetActive(panel, hints && !hints->IsHintHidden());
}

}  // namespace cw
