#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// What the day and night cycle shows ahead of nightfall: a card for its first seconds, then one line that counts down,
/// until the cycle removes it when night falls.
class NightWarning : public Behaviour {
public:
    Ref<GameObject> banner;    ///< The card.
    Ref<GameObject> reminder;  ///< The line that follows it.
    Ref<Text> countdown;       ///< On the line: the prefix and then minutes and seconds, "0:47".
    std::string prefix = "Night falls in ";
    float bannerTime = 10;  ///< Seconds.
    Event<> onShown;        ///< When the card comes, not when only the line does.

    static void Describe(Schema<NightWarning>& schema);

    /// For a day that was continued after its warning: only the line is shown.
    void SkipBanner();

private:
    void Start() override;
    void Update() override;
    void Show();

    float elapsed = 0;
};

}  // namespace cw
