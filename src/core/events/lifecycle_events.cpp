/*
 * Forwards the component's start, enabling and disabling to events wired in the scene, but holds
 * back the last while a scene is unloading.
 */
#include "core/events/lifecycle_events.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"

namespace cw {

void LifecycleEvents::Describe(Schema<LifecycleEvents>& schema)
{
    schema.Field("onStart", &LifecycleEvents::onStart);
    schema.Field("onEnable", &LifecycleEvents::onEnable);
    schema.Field("onDisable", &LifecycleEvents::onDisable);
}

void LifecycleEvents::OnDisable()
{
    if (!SceneManager::IsUnloading())
        onDisable.Invoke();
}

}  // namespace cw
