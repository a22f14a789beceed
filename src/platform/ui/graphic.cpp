/*
 * Registers the settings that graphics share and finds the object's RectTransform. The component
 * is looked up at each call, so no reference to it is kept here.
 */
#include "platform/ui/graphic.h"

#include "platform/scene/schema.h"
#include "platform/ui/rect_transform.h"

namespace cw {

void Graphic::Describe(Schema<Graphic>& schema)
{
    schema.Field("color", &Graphic::color);
    schema.Field("raycastTarget", &Graphic::raycastTarget);
    schema.Field("shadowColor", &Graphic::shadowColor);
    schema.Field("shadowOffset", &Graphic::shadowOffset);
    schema.Action("SetColor", &Graphic::SetColor);
}

Ref<RectTransform> Graphic::GetRectTransform() const
{
    return GetComponent<RectTransform>();
}

}  // namespace cw
