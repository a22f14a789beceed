/*
 * Scrolls and clips the children of a view. Contain measures how far they reach below it, limits
 * the offset to that, and moves them up; the wheel and the bar only change the offset, which takes
 * effect at the next Contain. Paint draws the bar from the same offset and overflow.
 */
#include "platform/ui/scroll_view.h"

#include "platform/scene/schema.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_node.h"

namespace cw {
namespace {

constexpr float BarWidth = 8;
// Wider than the drawn bar, so that it is easier to hit.
constexpr float BarGrabWidth = 20;
constexpr float GrooveAlpha = 0.25f;
/// Scrolling goes this far past the last child, so that its shadow shows.
constexpr float EndMargin = 8;

// Rectangles that do not overlap give a width or height of zero, never a negative one.
Rect Intersection(Rect a, Rect b)
{
    const Vector2 min{std::max(a.x, b.x), std::max(a.y, b.y)};
    const Vector2 max{std::min(a.Max().x, b.Max().x), std::min(a.Max().y, b.Max().y)};
    return {min.x, min.y, std::max(max.x - min.x, 0.0f), std::max(max.y - min.y, 0.0f)};
}

}  // namespace

void ScrollView::Describe(Schema<ScrollView>& schema)
{
    schema.Field("notchDistance", &ScrollView::notchDistance);
    schema.Action("ScrollToStart", &ScrollView::ScrollToStart);
}

// Expects the children where the layout put them, not yet scrolled, as the offset is added here.
void ScrollView::Contain(const UiNode& node, std::span<UiNode> children)
{
    float lowest = node.rect.y;
    for (const UiNode& child : children) {
        // Measured without the child's own scale, or a row that swells under the pointer would shift the list.
        if (const std::optional<Vector2> pivot = node.toSurface.Unmap(child.toSurface.origin))
            lowest = std::min(lowest, pivot->y + child.rect.y);
    }
    // Up to one unit of overhang is ignored. With the view's bottom at -100, a child reaching -150
    // gives 50 + 8 = 58.
    overflow = lowest < node.rect.y - 1 ? node.rect.y - lowest + EndMargin : 0;
    // The list may have become shorter since the last scroll.
    offset = Mathf::Clamp(offset, 0, overflow);

    const Rect view = node.toSurface.Map(node.rect);
    for (UiNode& child : children) {
        child.toSurface.origin += node.toSurface.yAxis * offset;
        // A view inside another shows only what both let through.
        child.clip = node.clip ? Intersection(*node.clip, view) : view;
    }
}

void ScrollView::OnScroll(const PointerEvent& event)
{
    offset = Mathf::Clamp(offset - event.scroll * notchDistance, 0, overflow);
}

void ScrollView::OnPointerDown(const PointerEvent& event)
{
    const std::optional<UiNode> node = UiNode::Of(*gameObject);
    const std::optional<Vector2> point = node ? node->PointerToLocal(event) : std::nullopt;
    // Decided once per press: a drag that began elsewhere does not move the bar, and one that
    // began on it may stray.
    holdingBar = point && point->x >= node->rect.Max().x - BarGrabWidth;
    OnDrag(event);
}

void ScrollView::OnDrag(const PointerEvent& event)
{
    const std::optional<UiNode> node = holdingBar ? UiNode::Of(*gameObject) : std::nullopt;
    if (const std::optional<Vector2> point = node ? node->PointerToLocal(event) : std::nullopt) {
        const float halfThumb = ThumbLength(node->rect) / 2;
        // Puts the middle of the thumb under the pointer. In a view from 0 to 200 with a thumb of
        // 100, y = 150 is the start of the list and y = 50 its end.
        offset = overflow * Mathf::InverseLerp(node->rect.Max().y - halfThumb, node->rect.y + halfThumb, point->y);
    }
}

float ScrollView::ThumbLength(Rect rect) const
{
    return rect.height * Mathf::Progress(rect.height, rect.height + overflow);
}

void ScrollView::Paint(Painter& painter, Rect rect)
{
    // Also keeps the division by `overflow` below from dividing by zero.
    if (overflow <= 0)
        return;
    const Rect groove{rect.Max().x - BarWidth, rect.y, BarWidth, rect.height};
    const float length = ThumbLength(rect);
    const Rect thumb{groove.x, rect.y + (rect.height - length) * (1 - offset / overflow), BarWidth, length};
    painter.DrawBox({.rect = groove, .radius = BarWidth}, groove, color.WithAlpha(color.a * GrooveAlpha));
    painter.DrawBox({.rect = thumb, .radius = BarWidth}, thumb, color);
}

}  // namespace cw
