#pragma once

#include "platform/math/color.h"
#include "platform/ui/ui_element.h"

namespace cw {

class Painter;
class RectTransform;

/// Something drawn in its object's rectangle. Disable it to hide it.
class Graphic : public UiElement {
public:
    Color color = Color::White;
    bool raycastTarget = true;  ///< Whether it takes the pointer, and so hides from it whatever lies behind.
    Color shadowColor = Color::Clear;
    Vector2 shadowOffset{0, -3};

    static void Describe(Schema<Graphic>& schema);

    /// Null when the object simply fills its parent.
    Ref<RectTransform> GetRectTransform() const;
    void SetColor(Color value) { color = value; }

    virtual void Paint(Painter& painter, Rect rect) = 0;
};

}  // namespace cw
