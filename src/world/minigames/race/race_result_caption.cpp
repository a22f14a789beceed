/*
 * Writes the result line of a race: ShowWin and ShowLose pass their text to Show, which puts in
 * the name found through the game's winner index.
 */
#include "world/minigames/race/race_result_caption.h"

#include "platform/scene/schema.h"
#include "platform/ui/text.h"
#include "world/minigames/race/race_betting_game.h"

namespace cw {
namespace {

constexpr std::string_view WinnerMark = "{winner}";

}  // namespace

void RaceResultCaption::Describe(Schema<RaceResultCaption>& schema)
{
    schema.Field("game", &RaceResultCaption::game);
    schema.Field("caption", &RaceResultCaption::caption);
    schema.Field("winText", &RaceResultCaption::winText);
    schema.Field("loseText", &RaceResultCaption::loseText);
    schema.Action("ShowWin", &RaceResultCaption::ShowWin);
    schema.Action("ShowLose", &RaceResultCaption::ShowLose);
}

std::string RaceResultCaption::WinnerName() const
{
    const Ref<RaceBettingGame> race = Game();
    const int winner = race ? race->WinnerRacer() : -1;
    // The first test also covers a missing game, so race is not followed when it is empty.
    if (winner < 0 || winner >= std::ssize(race->racers) || !race->racers[winner].transform)
        return "";
    return race->racers[winner].transform->gameObject->Name();
}

void RaceResultCaption::Show(const std::string& text)
{
    if (!caption) {
        Log::Error("{} has no caption to write", DebugName());
        return;
    }
    std::string shown = text;
    const std::string winner = WinnerName();
    // The search goes on after the inserted name, so a name that itself contains the mark cannot
    // keep the loop going. With no winner the mark is simply removed.
    for (auto at = shown.find(WinnerMark); at != std::string::npos; at = shown.find(WinnerMark, at + winner.size()))
        shown.replace(at, WinnerMark.size(), winner);
    caption->text = shown;
}

Ref<RaceBettingGame> RaceResultCaption::Game() const
{
    // Looked up at each call, not stored.
    return game ? game : GetComponent<RaceBettingGame>();
}

}  // namespace cw
