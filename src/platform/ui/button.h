#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_element.h"

namespace cw {

/// Raises `onClick` when the graphics of its object, or of a descendant, are clicked. It darkens them while pressed
/// and greys them while it is not interactable.
class Button final : public UiElement,
                     public IPointerDownHandler,
                     public IPointerUpHandler,
                     public IPointerClickHandler {
public:
    bool interactable = true;
    Event<> onClick;

    static void Describe(Schema<Button>& schema);

    void SetInteractable(bool value) { interactable = value; }

private:
    void OnDisable() override { pressed = false; }
    void OnPointerDown(const PointerEvent&) override { pressed = true; }
    void OnPointerUp(const PointerEvent&) override { pressed = false; }
    void OnPointerClick(const PointerEvent& event) override;
    void Prepare(UiNode& node) override;

    bool pressed = false;
};

}  // namespace cw
