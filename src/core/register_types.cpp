#include "core/register_types.h"

#include "core/effects/retro_screen_effect.h"
#include "core/events/lifecycle_events.h"
#include "core/ui/cursor_lock_controller.h"
#include "core/ui/feedback_slider.h"
#include "core/ui/panel_manager.h"
#include "core/ui/panel_opener.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterCoreTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<RetroScreenEffectBase>("RetroScreenEffectBase");
    RegisterType<RetroScreenEffect, RetroScreenEffectBase>("RetroScreenEffect");
    RegisterType<RetroScreenEffectLite, RetroScreenEffectBase>("RetroScreenEffectLite");
    RegisterType<LifecycleEvents>("LifecycleEvents");
    RegisterType<PanelManager>("PanelManager");
    RegisterType<PanelOpener>("PanelOpener");
    RegisterType<CursorLockController>("CursorLockController");
    RegisterType<FeedbackSlider>("FeedbackSlider");
}

}  // namespace cw
