#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class RaceBettingGame;
class Text;

/// Tells how the latest race ended, naming the winner: "{winner}" in a text stands for the winning racer's name, which
/// is the name of its object.
class RaceResultCaption : public Behaviour {
public:
    Ref<RaceBettingGame> game;  ///< The one on this object when unset.
    Ref<Text> caption;
    std::string winText = "{winner} wins! You win double!";
    std::string loseText = "{winner} wins. Better luck next time!";

    static void Describe(Schema<RaceResultCaption>& schema);

    /// The winner's name, or nothing before the first race.
    std::string WinnerName() const;
    void ShowWin() { Show(winText); }
    void ShowLose() { Show(loseText); }

private:
    void Show(const std::string& text);
    Ref<RaceBettingGame> Game() const;
};

}  // namespace cw
