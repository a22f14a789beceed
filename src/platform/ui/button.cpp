/*
 * Turns pointer events into a click event and a tint. The handlers only record the press, and
 * Prepare multiplies the matching tint into the node.
 */
#include "platform/ui/button.h"

#include "platform/scene/schema.h"
#include "platform/ui/ui_node.h"

namespace cw {
namespace {

constexpr Color PressedTint{0.85f, 0.85f, 0.85f};
constexpr Color UnavailableTint{0.75f, 0.75f, 0.75f, 0.55f};

}  // namespace

void Button::Describe(Schema<Button>& schema)
{
    schema.Field("interactable", &Button::interactable);
    schema.Field("onClick", &Button::onClick);
    schema.Action("SetInteractable", &Button::SetInteractable);
    schema.Shorthand("onClick", "onClick");
}

void Button::OnPointerClick(const PointerEvent&)
{
    if (interactable)
        onClick.Invoke();
}

void Button::Prepare(UiNode& node)
{
    // Being unavailable wins over being pressed, because the press is recorded even while the
    // button is not interactable.
    if (!interactable)
        node.tint = node.tint * UnavailableTint;
    else if (pressed)
        node.tint = node.tint * PressedTint;
}

}  // namespace cw
