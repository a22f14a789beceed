#pragma once

#include "platform/scene/behaviour.h"

#include <deque>

namespace cw {

class Text;

/// Announces each new achievement for a few seconds, one after another.
class AchievementNotice : public Behaviour {
public:
    Ref<GameObject> panel;  ///< Not this object itself.
    Ref<Text> title;
    float duration = 4;  ///< Real seconds.
    Event<> onShown;

    static void Describe(Schema<AchievementNotice>& schema);

private:
    void Awake() override;
    void Update() override;

    std::deque<std::string> waiting;
    float remaining = 0;
};

}  // namespace cw
