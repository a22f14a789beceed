#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class RectTransform;
class Text;

/// The card on the screen that tells the player, wherever they are, what the critters are doing to the machines. Each
/// piece of news replaces the one before. While it shows, a mark points from the screen's edge toward the machine,
/// or hangs over it once it is in sight: in a big yard, the name alone does not say which one.
class MachineNotice : public Behaviour, public Singleton<MachineNotice> {
public:
    Ref<GameObject> panel;  ///< Not this object itself.
    Ref<Text> text;
    float duration = 5;       ///< Seconds of game time.
    Ref<RectTransform> mark;  ///< An arrow that points along its x axis, on a screen canvas. Optional.
    float markMargin = 48;    ///< Canvas units between the mark and the screen's edge.
    float markHeight = 2.2f;  ///< Metres above the machine's pivot where the mark hangs.
    Event<> onShown;

    static void Describe(Schema<MachineNotice>& schema);
    /// Does nothing in a scene without a notice.
    static void Announce(const std::string& news);
    /// The same, about a machine that stands there.
    static void Announce(const std::string& news, Vector3 where);

    void Show(const std::string& news);
    void ShowAt(const std::string& news, Vector3 where);
    /// Whether the mark points from the edge, rather than hanging over the machine.
    bool MarkIsAtTheEdge() const { return markAtTheEdge; }

private:
    void Awake() override { TakeInstance(); }
    void Update() override;
    void PlaceMark();

    float remaining = 0;
    std::optional<Vector3> place;
    bool markAtTheEdge = false;
};

}  // namespace cw
