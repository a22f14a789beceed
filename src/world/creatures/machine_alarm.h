#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Damageable;

/// Speaks up for a machine that critters are eating: its two reports are wired to the Damageable's thresholds, and a
/// death by bites says so by itself. While the bites go on, the machine's health bar shows from afar. Between bites it
/// sleeps, and its Damageable wakes it at any change of health.
class MachineAlarm : public Behaviour {
public:
    Ref<Damageable> damageable;
    std::string machineName;        ///< Empty: the name of the machine's root object.
    float alarmedBarDistance = 40;  ///< Metres, while it is being bitten.
    float alarmTime = 4;            ///< Seconds after the last bite that count as "being bitten".
    Event<> onEaten;                ///< Bites ended it; a demolition does not count.

    static void Describe(Schema<MachineAlarm>& schema);

    std::string MachineName() const;
    bool IsBeingBitten() const { return alarmed; }
    void ReportBitten() const;
    void ReportBadlyBitten() const;

private:
    void Start() override;
    /// After every Update, so that a bite's death is seen before the machine is gone at the end of the frame.
    void LateUpdate() override;
    void ReportEaten();
    void ScaleBarForDistance() const;

    float quietBarDistance = 0;
    Vector3 barScale = Vector3::One;
    float lastHealth = 0;
    float lastBiteTime = 0;
    bool alarmed = false;
    bool reportedDeath = false;
};

}  // namespace cw
