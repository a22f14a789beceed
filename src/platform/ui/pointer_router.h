#pragma once

#include "platform/scene/game_object.h"
#include "platform/ui/pointer_events.h"

namespace cw {

/// Turns what lies under the pointer from frame to frame, and the mouse's left button and wheel, into pointer events.
class PointerRouter {
public:
    /// `target` is the object of the graphic under the pointer, or null. True when a press of the left button was
    /// taken by an object in this frame.
    bool Route(const PointerEvent& event, Ref<GameObject> target);

private:
    void Hover(const PointerEvent& event, Ref<GameObject> target);
    void Release(const PointerEvent& event);
    bool HasMoved(const PointerEvent& event) const;

    std::vector<Ref<GameObject>> hovered;  ///< The target and its ancestors, innermost first.
    Ref<GameObject> pressed;
    PointerEvent previous;
};

}  // namespace cw
