/*
 * Applies a group's fade and pointer setting to its node. It can only take away: an alpha above 1
 * brightens nothing, and a node already closed to the pointer stays closed.
 */
#include "platform/ui/canvas_group.h"

#include "platform/scene/schema.h"
#include "platform/ui/ui_node.h"

namespace cw {

void CanvasGroup::Describe(Schema<CanvasGroup>& schema)
{
    schema.Field("alpha", &CanvasGroup::alpha);
    schema.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
}

void CanvasGroup::Prepare(UiNode& node)
{
    node.tint.a *= Mathf::Clamp01(alpha);
    node.takesPointer = node.takesPointer && blocksRaycasts;
}

}  // namespace cw
