#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Text;

/// The card on the screen that tells the player, wherever they are, what the critters are doing to the machines. Each
/// piece of news replaces the one before.
class MachineNotice : public Behaviour, public Singleton<MachineNotice> {
public:
    Ref<GameObject> panel;  ///< Not this object itself.
    Ref<Text> text;
    float duration = 5;  ///< Seconds of game time.
    Event<> onShown;

    static void Describe(Schema<MachineNotice>& schema);
    /// Does nothing in a scene without a notice.
    static void Announce(const std::string& news);

    void Show(const std::string& news);

private:
    void Awake() override { TakeInstance(); }
    void Update() override;

    float remaining = 0;
};

}  // namespace cw
