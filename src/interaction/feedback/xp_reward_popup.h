#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class PlayerLevel;
class Text;

/// Grants a random amount of experience when it starts, shows it, and destroys its object two seconds later.
class XpRewardPopup : public Behaviour {
public:
    int minXp = 0;
    int maxXp = 0;  ///< Excluded.
    Ref<Text> label;

    static void Describe(Schema<XpRewardPopup>& schema);

private:
    void Start() override;

    int amount = 0;
    Ref<PlayerLevel> playerLevel;
};

}  // namespace cw
