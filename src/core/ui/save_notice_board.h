#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Tells the player about trouble with their saved progress: a lasting state, such as saving that fails, for as long
/// as it lasts, and below it each notice in turn. A notice stays until the player has had it in view for `duration`
/// seconds in play: under a panel, in a menu or with the game in the background, time does not count.
///
/// A board with `past` set is where the player reads them again, as in the pause panel: it also shows the notices
/// already seen, newest first, and counts no time in view.
class SaveNoticeBoard : public Behaviour {
public:
    Ref<GameObject> panel;  ///< Not this object itself.
    Ref<Text> message;
    float duration = 6;  ///< Real seconds in view that each notice needs.
    int past = 0;        ///< How many of the latest notices, seen or not, a board for reading them again shows.

    static void Describe(Schema<SaveNoticeBoard>& schema);

private:
    void Update() override;
    void OnApplicationPause(bool paused) override { away = paused; }

    bool away = false;
};

}  // namespace cw
