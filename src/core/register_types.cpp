#include "core/register_types.h"

#include "core/effects/retro_screen_effect.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterCoreTypes()
{
    // Bases come before the classes that derive from them.
    RegisterType<RetroScreenEffectBase>("RetroScreenEffectBase");
    RegisterType<RetroScreenEffect, RetroScreenEffectBase>("RetroScreenEffect");
    RegisterType<RetroScreenEffectLite, RetroScreenEffectBase>("RetroScreenEffectLite");
}

}  // namespace cw
