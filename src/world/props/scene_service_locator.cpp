/*
 * Exposes the one scene object that the locator holds for others.
 */
#include "world/props/scene_service_locator.h"

#include "platform/scene/schema.h"

namespace cw {

void SceneServiceLocator::Describe(Schema<SceneServiceLocator>& schema)
{
    schema.Field("target", &SceneServiceLocator::target);
}

}  // namespace cw
