/*
 * Registers the UI components by name. Image, Text and ScrollView also name Graphic as a second
 * type, and the two concrete layouts name LayoutGroup; both of these are registered ahead of the
 * types that refer to them, so a new type of either kind belongs below its base.
 */
#include "platform/ui/register_types.h"

#include "platform/scene/register_type.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "platform/ui/input_field.h"
#include "platform/ui/layout_groups.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/scroll_view.h"
#include "platform/ui/slider.h"
#include "platform/ui/text.h"

namespace cw {

void RegisterUiTypes()
{
    RegisterType<RectTransform>("RectTransform");
    RegisterType<Canvas>("Canvas");
    RegisterType<CanvasGroup>("CanvasGroup");
    RegisterType<Graphic>("Graphic");
    RegisterType<Image, Graphic>("Image");
    RegisterType<Text, Graphic>("Text");
    RegisterType<ScrollView, Graphic>("ScrollView");
    RegisterType<Button>("Button");
    RegisterType<Slider>("Slider");
    RegisterType<InputField>("InputField");
    RegisterType<LayoutGroup>("LayoutGroup");
    RegisterType<ListLayout, LayoutGroup>("ListLayout");
    RegisterType<GridLayout, LayoutGroup>("GridLayout");
}

}  // namespace cw
