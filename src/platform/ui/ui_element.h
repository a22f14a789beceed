#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/behaviour.h"

#include <span>

namespace cw {

class UiNode;

/// `rect` less `padding.x` on the left and right, and `padding.y` at the top and bottom.
constexpr Rect Inset(Rect rect, Vector2 padding)
{
    return {rect.x + padding.x, rect.y + padding.y, rect.width - 2 * padding.x, rect.height - 2 * padding.y};
}

/// A component that takes part in laying out a canvas. Layout is worked out afresh whenever it is asked for and is
/// never stored, so the public fields of every element may be changed at any time.
class UiElement : public Behaviour {
private:
    friend class UiNode;

    /// Adjusts its own object's node, which the descendants then inherit from.
    virtual void Prepare(UiNode& /*node*/) {}
    /// Gives each child the area that it anchors itself in. `slots` start out as the whole of `rect`; `sizes` are the
    /// children's authored sizes.
    virtual void Arrange(Rect /*rect*/, std::span<const Vector2> /*sizes*/, std::span<Rect> /*slots*/) {}
    /// Moves or clips the children once they are placed.
    virtual void Contain(const UiNode& /*node*/, std::span<UiNode> /*children*/) {}
};

}  // namespace cw
