#include "world/minigames/battle/arena_display.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "world/minigames/battle/battle_manager.h"

namespace cw {

void ArenaDisplay::Describe(Schema<ArenaDisplay>& schema)
{
    schema.Field("battleManager", &ArenaDisplay::battleManager);
    schema.Field("pointsText", &ArenaDisplay::pointsText);
    schema.Field("opponents", &ArenaDisplay::opponents);
}

void ArenaDisplay::Update()
{
    if (!battleManager)
        return;
    const int points = battleManager->Points();
    if (pointsText && std::exchange(shownPoints, points) != points)
        pointsText->text = Format("{} {}", points, points == 1 ? "point" : "points");

    // A defeat resets the level, but the one who won stays in the ring until there is a new fighter.
    if (!battleManager->HasFighter())
        return;
    for (std::size_t i = 0; i < opponents.size(); ++i)
        SetActive(opponents[i], i == battleManager->LevelIndex() % opponents.size());
}

}  // namespace cw
