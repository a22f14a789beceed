/*
 * Makes a set of materials glow at night and go dark by day. Update compares the cycle's phase
 * with lastPhase and calls ApplyCurrent when they differ, which passes through Apply and SetAll to
 * Switch for each material.
 */
#include "world/daynight/night_emission_switcher.h"

#include "platform/rendering/material.h"
#include "platform/scene/schema.h"

namespace cw {

void NightEmissionSwitcher::Describe(Schema<NightEmissionSwitcher>& schema)
{
    schema.Field("material", &NightEmissionSwitcher::material);
    schema.Field("emissionColor", &NightEmissionSwitcher::emissionColor);
    schema.Field("intensity", &NightEmissionSwitcher::intensity);
    schema.Field("materials", &NightEmissionSwitcher::materials);
    schema.Action("Apply", &NightEmissionSwitcher::Apply);
    schema.Action("ApplyCurrent", &NightEmissionSwitcher::ApplyCurrent);
    schema.Action("SetAll", &NightEmissionSwitcher::SetAll);
}

void NightEmissionSwitcher::Apply(DayNightPhase phase)
{
    SetAll(phase == DayNightPhase::Night);
    Log::Info("{} is {}", DebugName(), phase == DayNightPhase::Night ? "glowing" : "dark");
}

void NightEmissionSwitcher::ApplyCurrent()
{
    // Records the phase as it applies it, so Update stays idle until the next change. Without a
    // cycle the materials keep their look.
    if (const auto cycle = DayNightCycle::Instance())
        Apply(lastPhase = cycle->Phase);
}

void NightEmissionSwitcher::SetAll(bool on)
{
    Switch(material, on);
    for (const Ref<Material>& further : materials)
        Switch(further, on);
}

void NightEmissionSwitcher::Update()
{
    if (const auto cycle = DayNightCycle::Instance(); cycle && cycle->Phase != lastPhase)
        ApplyCurrent();
}

Routine NightEmissionSwitcher::ApplyAfterRestore()
{
    // Waits a frame before reading the phase, then applies it even if it equals lastPhase, a case
    // Update would pass over.
    co_await NextFrame{};
    if (!DayNightCycle::Instance())
        Log::Warning("{} has no day and night to follow", DebugName());
    ApplyCurrent();
}

void NightEmissionSwitcher::Switch(Ref<Material> target, bool on) const
{
    // An unset material or an empty slot in the list is skipped.
    if (!target)
        return;
    target->SetKeyword(Material::EmissionKeyword, on);
    // The colour is scaled from emissionColor each time, so repeated calls don't build up
    // brightness.
    target->emissionColor = on ? emissionColor * intensity : Color::Black;
}

}  // namespace cw
