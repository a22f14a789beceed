#pragma once

#include "platform/ui/graphic.h"
#include "platform/ui/pointer_events.h"

namespace cw {

/// Clips its children to its rectangle and, when they reach below it, scrolls them by the wheel or by a bar that it
/// draws in `color` along its right edge. It usually shares its object with a layout, whose padding leaves room for
/// the bar.
class ScrollView final : public Graphic, public IScrollHandler, public IPointerDownHandler, public IDragHandler {
public:
    float notchDistance = 60;  ///< Canvas units scrolled by one notch of the wheel.

    static void Describe(Schema<ScrollView>& schema);

    /// How far the children are moved up, as of the latest layout.
    float Offset() const { return offset; }
    /// Back to the first child, as for a list that opens afresh.
    void ScrollToStart() { offset = 0; }

    void Paint(Painter& painter, Rect rect) override;

private:
    void OnScroll(const PointerEvent& event) override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void Contain(const UiNode& node, std::span<UiNode> children) override;

    float ThumbLength(Rect rect) const;

    float offset = 0;
    float overflow = 0;  ///< How far the children reach below the view.
    bool holdingBar = false;
};

}  // namespace cw
