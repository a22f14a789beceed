/*
 * Works out where the objects of a canvas lie, from the canvas down. A node takes its slot from
 * its parent, derives its rectangle and its mapping to the surface, and then lets its own elements
 * adjust it. Asking for children builds them all together, because elements may arrange them as a
 * group beforehand and contain them afterwards. Pointer queries walk the same tree and map surface
 * points back into a node's own coordinates.
 */
#include "platform/ui/ui_node.h"

#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

namespace cw {
namespace {

// A positive authored length is used as it is; otherwise it is added to the available one. With
// 100 available, 30 stays 30, 0 fills all 100, and -20 leaves 80. The result is never negative.
float Stretched(float authored, float available)
{
    return authored > 0 ? authored : std::max(available + authored, 0.0f);
}

Vector2 Flat(Vector3 v)
{
    return {v.x, v.y};
}

}  // namespace

Rect Placement::Map(Rect rect) const
{
    const Vector2 a = Map(rect.Min());
    const Vector2 b = Map(rect.Max());
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
}

std::optional<Vector2> Placement::Unmap(Vector2 point) const
{
    const auto cross = [](Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; };
    const float area = cross(xAxis, yAxis);
    if (area == 0)
        return std::nullopt;
    // Solves point - origin = x * xAxis + y * yAxis by Cramer's rule. With axes (2, 0) and (0, 2),
    // origin zero and point (4, 6), the area is 4 and the answer is (8, 12) / 4 = (2, 3).
    return Vector2{cross(point - origin, yAxis), cross(xAxis, point - origin)} / area;
}

UiNode::UiNode(Canvas& canvas) : rect(canvas.GetRect()), canvas(&canvas), object(canvas.gameObject.Get())
{
    if (canvas.space == CanvasSpace::Screen) {
        const float scale = Canvas::ScreenScale();
        // When the canvas rectangle is centred on its origin, this puts its minimum corner at
        // pixel (0, 0). A world canvas keeps the identity mapping.
        toSurface = {rect.Max() * scale, {scale, 0}, {0, scale}};
    }
    Prepare();
}

UiNode::UiNode(const UiNode& parent, GameObject& object, const RectTransform* placement, Rect slot)
    : tint(parent.tint), clip(parent.clip), takesPointer(parent.takesPointer), canvas(parent.canvas), object(&object)
{
    Vector2 size = slot.Size();
    Vector2 corner = slot.Min();
    Vector2 pivot{0.5f, 0.5f};
    if (placement) {
        size = {Stretched(placement->size.x, slot.width), Stretched(placement->size.y, slot.height)};
        // The anchor shares out the room left over: a width of 40 in a slot of 100 at anchor point
        // 0.5 starts 30 in, before anchoredPosition is added.
        corner += Vector2::Scale(slot.Size() - size, AnchorPoint(placement->anchor)) + placement->anchoredPosition;
        pivot = placement->pivot;
    }
    // From a fraction of the size to a length. A 40 by 20 element with its pivot at (0.5, 0.5)
    // gets the rectangle (-20, -10, 40, 20), so rotation and scale act about the pivot.
    pivot = Vector2::Scale(pivot, size);
    rect = {-pivot.x, -pivot.y, size.x, size.y};

    const Quaternion rotation = object.transform->LocalRotation();
    const Vector3 scale = object.transform->LocalScale();
    toSurface = {parent.toSurface.Map(corner + pivot),
                 parent.toSurface.MapVector(Flat(rotation * Vector3::Right) * scale.x),
                 parent.toSurface.MapVector(Flat(rotation * Vector3::Up) * scale.y)};
    Prepare();
}

// Runs last in both constructors, since elements may read or change the finished rect, mapping,
// tint and clip. Children are built later and so inherit the adjusted values. Disabled elements
// take no part, neither here nor in arranging children.
void UiNode::Prepare()
{
    for (const Ref<UiElement>& element : object->GetComponents<UiElement>()) {
        if (!element->Enabled())
            continue;
        element->Prepare(*this);
        elements.push_back(element.Get());
        if (Graphic* graphic = element.As<Graphic>().Get())
            graphics.push_back(graphic);
    }
}

std::optional<UiNode> UiNode::Of(GameObject& object)
{
    if (const Ref<Canvas> canvas = object.GetComponent<Canvas>())
        return UiNode(*canvas);
    const Ref<Transform> parent = object.transform->Parent();
    const std::optional<UiNode> parentNode = parent ? Of(*parent->gameObject) : std::nullopt;
    if (!parentNode)
        return std::nullopt;
    // Every sibling is laid out too, since they can affect this object's slot. The object is sure
    // to be found: naming it lets it in while inactive, and one with a canvas has already returned
    // above.
    std::vector<UiNode> siblings = parentNode->Children(&object);
    return std::move(*std::ranges::find(siblings, &object, &UiNode::object));
}

std::vector<UiNode> UiNode::Children(const GameObject* evenIfInactive) const
{
    std::vector<std::pair<GameObject*, const RectTransform*>> members;
    std::vector<Vector2> sizes;
    const Transform& transform = *object->transform;
    for (int i = 0; i < transform.ChildCount(); ++i) {
        GameObject& child = *transform.Child(i)->gameObject;
        // Left out before the slots are made, so an inactive child takes up no room in the
        // arrangement.
        if ((!child.ActiveSelf() && &child != evenIfInactive) || child.GetComponent<Canvas>())
            continue;
        const RectTransform* placement = child.GetComponent<RectTransform>().Get();
        members.emplace_back(&child, placement);
        sizes.push_back(placement ? placement->size : Vector2::Zero);
    }

    // Members, sizes and slots share their indices. Elements run in turn, so a later one sees the
    // slots as an earlier one left them.
    std::vector<Rect> slots(members.size(), rect);
    for (UiElement* element : elements)
        element->Arrange(rect, sizes, slots);

    std::vector<UiNode> children;
    children.reserve(members.size());
    for (std::size_t i = 0; i < members.size(); ++i)
        children.push_back(UiNode(*this, *members[i].first, members[i].second, slots[i]));
    for (UiElement* element : elements)
        element->Contain(*this, children);
    return children;
}

std::optional<Vector2> UiNode::PointerToLocal(const PointerEvent& event) const
{
    const std::optional<Canvas::SurfaceHit> hit = canvas->Intersect(event);
    return hit ? toSurface.Unmap(hit->point) : std::nullopt;
}

std::optional<float> UiNode::PointerShareOfWidth(const PointerEvent& event) const
{
    const std::optional<Vector2> point = PointerToLocal(event);
    return point ? std::optional(Mathf::InverseLerp(rect.x, rect.Max().x, point->x)) : std::nullopt;
}

Ref<Graphic> UiNode::GraphicAt(Vector2 point) const
{
    // This check comes before the children, so a node that refuses the pointer or clips the point
    // away shuts out its descendants as well.
    if (!takesPointer || (clip && !clip->Contains(point)))
        return nullptr;

    // Children lie in front of their parent and may stick out of it, so they are asked, last one
    // first, before this node's own rectangle is tested.
    const std::vector<UiNode> children = Children();
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (const Ref<Graphic> hit = child->GraphicAt(point))
            return hit;

    const std::optional<Vector2> local = toSurface.Unmap(point);
    if (!local || !rect.Contains(*local))
        return nullptr;
    const auto hit = std::ranges::find_if(graphics.rbegin(), graphics.rend(), &Graphic::raycastTarget);
    return hit == graphics.rend() ? nullptr : *hit;
}

}  // namespace cw
