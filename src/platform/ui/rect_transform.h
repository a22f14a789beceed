#pragma once

#include "platform/math/geometry.h"
#include "platform/scene/component.h"
#include "platform/ui/anchor.h"

#include <optional>

namespace cw {

struct PointerEvent;

/// Where an object on a canvas lies within its parent, in canvas units with y up. An object without one fills its
/// parent. The Transform's local scale and its turn about z apply around the pivot; its position is not used.
class RectTransform final : public Component {
public:
    /// This point of the rectangle is lined up with the same point of the parent, then moved by `anchoredPosition`.
    Anchor anchor = Anchor::Center;
    Vector2 anchoredPosition;
    /// A width or height of zero or less stretches: it is added to the parent's.
    Vector2 size;
    Vector2 pivot{0.5f, 0.5f};  ///< In fractions of the rectangle, from its lower left corner.

    static void Describe(Schema<RectTransform>& schema);

    /// The laid-out rectangle, with the pivot as origin. Empty when the object is on no canvas.
    Rect GetRect() const;
    /// Where the pointer is, in the coordinates of GetRect. Nothing when it points away from a canvas in the world.
    std::optional<Vector2> PointerToLocal(const PointerEvent& event) const;
};

}  // namespace cw
