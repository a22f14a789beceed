#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// Starts with one object shown until the player has seen it, and with another ever after.
class PrefsFlagPanelToggle : public Behaviour {
public:
    static constexpr std::string_view SeenKey = "flags.panelSeen";

    Ref<GameObject> beforeObject;
    Ref<GameObject> afterObject;

    static void Describe(Schema<PrefsFlagPanelToggle>& schema);

    /// The objects change places at the next start.
    void MarkSeen();

private:
    float seenFlag = 0;

    void Start() override;
};

}  // namespace cw
