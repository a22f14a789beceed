#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Marks the choice of the settings' switch for nights that is in force. The switch's buttons call the cycle's
/// EnableCycle and DisableCycle, then Show.
class NightSwitchMarks : public Behaviour {
public:
    Ref<GameObject> onMark;         ///< Shown while nights come.
    Ref<GameObject> offMark;        ///< Shown while the cycle is switched off.
    Ref<GameObject> lastNightNote;  ///< Shown while the cycle is switched off in a night, which still runs out.

    static void Describe(Schema<NightSwitchMarks>& schema);

    /// Marks neither in a scene without a cycle.
    void Show();

private:
    void OnEnable() override { Show(); }
};

}  // namespace cw
