#pragma once

#include "platform/math/color.h"
#include "platform/ui/ui_element.h"

#include <optional>

namespace cw {

class Canvas;
class Graphic;
class RectTransform;
struct PointerEvent;

/// Moves, turns and scales points in a plane.
struct Placement {
    Vector2 origin;
    Vector2 xAxis{1, 0};
    Vector2 yAxis{0, 1};

    Vector2 MapVector(Vector2 v) const { return xAxis * v.x + yAxis * v.y; }
    Vector2 Map(Vector2 point) const { return origin + MapVector(point); }
    /// The upright rectangle between two opposite corners of `rect`.
    Rect Map(Rect rect) const;
    /// Nothing when the scale is zero.
    std::optional<Vector2> Unmap(Vector2 point) const;
};

/// An object of a canvas as it is laid out at this moment. Use it and let it go: it does not follow later changes.
///
/// Surface coordinates are pixels for a screen canvas, and canvas units from the middle for one in the world.
class UiNode {
public:
    Rect rect;  ///< With the pivot as origin.
    Placement toSurface;
    // The descendants inherit these three.
    Color tint = Color::White;
    std::optional<Rect> clip;  ///< In surface coordinates.
    bool takesPointer = true;

    explicit UiNode(Canvas& canvas);
    /// The node of any object on a canvas, active or not.
    static std::optional<UiNode> Of(GameObject& object);

    Canvas& GetCanvas() const { return *canvas; }
    /// The active children, back to front. A child with a canvas of its own is not among them.
    std::vector<UiNode> Children() const { return Children(nullptr); }
    /// The object's enabled graphics, back to front.
    const std::vector<Graphic*>& Graphics() const { return graphics; }

    std::optional<Vector2> PointerToLocal(const PointerEvent& event) const;
    /// How far across `rect` the pointer is, clamped to 0..1.
    std::optional<float> PointerShareOfWidth(const PointerEvent& event) const;
    /// The frontmost graphic of this node or its descendants that takes the pointer at a point of the surface.
    Ref<Graphic> GraphicAt(Vector2 point) const;

private:
    UiNode(const UiNode& parent, GameObject& object, const RectTransform* placement, Rect slot);

    void Prepare();
    std::vector<UiNode> Children(const GameObject* evenIfInactive) const;

    Canvas* canvas;
    GameObject* object;
    std::vector<UiElement*> elements;
    std::vector<Graphic*> graphics;
};

}  // namespace cw
