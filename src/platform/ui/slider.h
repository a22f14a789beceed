#pragma once

#include "platform/ui/pointer_events.h"
#include "platform/ui/ui_element.h"

namespace cw {

class Image;
class RectTransform;

/// A value between two bounds, shown across the width of its object. Without `interactable` it is a plain bar.
class Slider final : public UiElement, public IPointerDownHandler, public IDragHandler {
public:
    Ref<Image> fill;            ///< A filled image; optional.
    Ref<RectTransform> handle;  ///< A child anchored at the centre; optional.
    bool interactable = true;
    Event<float> onValueChanged;

    static void Describe(Schema<Slider>& schema);

    float Value() const { return value; }
    /// Clamps, and raises `onValueChanged` if that changed the value. NaN is ignored.
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float NormalizedValue() const { return Mathf::InverseLerp(minValue, maxValue, value); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    /// These clamp the value into the new range without notifying.
    void SetMinValue(float bound);
    void SetMaxValue(float bound);

private:
    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;
    void Prepare(UiNode& node) override;

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
};

}  // namespace cw
