#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class BattleManager;
class Text;

/// Shows the points left to spend, and gives each level's opponent its own looks.
class ArenaDisplay : public Behaviour {
public:
    Ref<BattleManager> battleManager;
    Ref<Text> pointsText;
    std::vector<Ref<GameObject>> opponents;  ///< One is shown, by level; endless levels go round the list again.

    static void Describe(Schema<ArenaDisplay>& schema);

private:
    void Update() override;

    std::optional<int> shownPoints;
};

}  // namespace cw
