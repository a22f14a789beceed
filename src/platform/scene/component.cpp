/*
 * Ties a new component to its game object, which reaches the constructor through the static
 * ownerOfNext instead of a parameter.
 */
#include "platform/scene/component.h"

#include "platform/scene/log.h"
#include "platform/scene/transform.h"
#include "platform/scene/type_info.h"

#include <utility>

namespace cw {
namespace {

GameObject& Required(GameObject* owner)
{
    if (!owner)
        throw std::logic_error("A component can be made only by AddComponent, Instantiate or content");
    return *owner;
}

}  // namespace

// The exchange clears ownerOfNext, so each setting serves one component. One made directly finds
// null, and Required throws. gameObject is declared first because the other two are read from it.
Component::Component()
    : gameObject(Required(std::exchange(ownerOfNext, nullptr))), transform(gameObject->transform), owner(*gameObject)
{}

Component::Component(GameObject& object, Transform* self)
    : gameObject(object), transform(self, InstanceId()), owner(object)
{}

std::string Component::DebugName() const
{
    return Format("{} ({})", owner.Path(), Type().name);
}

}  // namespace cw
