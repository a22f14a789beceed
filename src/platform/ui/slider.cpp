/*
 * Keeps a value within its bounds, lets the pointer drag it, and shows it through the fill and the
 * handle. All setters end in SetValueWithoutNotify, which clamps; SetValue alone raises the event,
 * and dragging goes through it.
 */
#include "platform/ui/slider.h"

#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/ui_node.h"

namespace cw {

void Slider::Describe(Schema<Slider>& schema)
{
    schema.Field("fill", &Slider::fill);
    schema.Field("handle", &Slider::handle);
    schema.Field("interactable", &Slider::interactable);
    schema.Field("minValue", &Slider::minValue);
    schema.Field("maxValue", &Slider::maxValue);
    schema.Field("value", &Slider::value);
    schema.Field("onValueChanged", &Slider::onValueChanged);
    schema.Action("SetValue", &Slider::SetValue);
    schema.Action("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

void Slider::SetValue(float newValue)
{
    const float before = value;
    SetValueWithoutNotify(newValue);
    // Compared after clamping: with a maximum of 1 and the value already there, setting 5 raises
    // nothing.
    if (value != before)
        onValueChanged.Invoke(value);
}

void Slider::SetValueWithoutNotify(float newValue)
{
    if (!std::isnan(newValue))
        value = Mathf::Clamp(newValue, minValue, maxValue);
}

void Slider::SetMinValue(float bound)
{
    minValue = bound;
    SetValueWithoutNotify(value);
}

void Slider::SetMaxValue(float bound)
{
    maxValue = bound;
    SetValueWithoutNotify(value);
}

void Slider::OnDrag(const PointerEvent& event)
{
    const std::optional<UiNode> node = UiNode::Of(*gameObject);
    // A locked slider, or one on no canvas, yields no share and keeps its value.
    if (const std::optional<float> share = interactable && node ? node->PointerShareOfWidth(event) : std::nullopt)
        SetValue(Mathf::Lerp(minValue, maxValue, *share));
}

void Slider::Prepare(UiNode& node)
{
    if (fill)
        fill->SetFillAmount(NormalizedValue());
    // The handle's position counts from the centre: at 0.75 of a width of 200 it is (0.75 - 0.5) *
    // 200 = 50.
    if (handle)
        handle->anchoredPosition.x = (NormalizedValue() - 0.5f) * node.rect.width;
}

}  // namespace cw
