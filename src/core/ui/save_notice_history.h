#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// Where the player reads again what the save notices said in this run, newest first, as in the pause panel. The panel
/// shows only when there is something to read.
class SaveNoticeHistory : public Behaviour {
public:
    Ref<GameObject> panel;  ///< Not this object itself.
    Ref<Text> message;
    int count = 2;  ///< How many of the latest notices it shows.

    static void Describe(Schema<SaveNoticeHistory>& schema);

private:
    void Update() override;
};

}  // namespace cw
