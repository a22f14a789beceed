/*
 * Lists the fields of a RectTransform for the schema and answers questions about its layout. The
 * laid-out values live in the object's UiNode, which is looked up at each call; without a node the
 * answer is an empty rectangle or no point.
 */
#include "platform/ui/rect_transform.h"

#include "platform/scene/schema.h"
#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_node.h"

namespace cw {

void RectTransform::Describe(Schema<RectTransform>& schema)
{
    schema.Field("anchor", &RectTransform::anchor);
    schema.Field("at", &RectTransform::anchoredPosition);
    schema.Field("size", &RectTransform::size);
    schema.Field("pivot", &RectTransform::pivot);
    schema.Shorthand("rect");
}

Rect RectTransform::GetRect() const
{
    const std::optional<UiNode> node = UiNode::Of(*gameObject);
    return node ? node->rect : Rect{};
}

std::optional<Vector2> RectTransform::PointerToLocal(const PointerEvent& event) const
{
    const std::optional<UiNode> node = UiNode::Of(*gameObject);
    return node ? node->PointerToLocal(event) : std::nullopt;
}

}  // namespace cw
