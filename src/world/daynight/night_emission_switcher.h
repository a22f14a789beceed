/*
 * Holds the materials, emission colour and intensity for a glow that depends on the phase of the
 * day. Start does no switching itself but hands over to the ApplyAfterRestore routine, and
 * lastPhase counts as Day until something sets it.
 */
#pragma once

#include "platform/math/color.h"
#include "world/daynight/day_night_cycle.h"

namespace cw {

class Material;

/// Makes shared materials glow at night.
class NightEmissionSwitcher : public Behaviour {
public:
    Ref<Material> material;
    Color emissionColor = Color::White;
    float intensity = 1;
    std::vector<Ref<Material>> materials;  ///< Further ones.

    static void Describe(Schema<NightEmissionSwitcher>& schema);

    void Apply(DayNightPhase phase);
    void ApplyCurrent();
    void SetAll(bool on);

private:
    void Start() override { StartRoutine(ApplyAfterRestore()); }
    void Update() override;
    Routine ApplyAfterRestore();
    void Switch(Ref<Material> target, bool on) const;

    DayNightPhase lastPhase = DayNightPhase::Day;
};

}  // namespace cw
