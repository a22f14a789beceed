/*
 * Keeps an object and a behaviour in opposite states from one flag: the authored value is applied
 * at the start, and switching on sets the flag and applies it again.
 */
#include "core/flags/object_pair_switch.h"

#include "platform/scene/schema.h"

namespace cw {

void ObjectPairSwitch::Describe(Schema<ObjectPairSwitch>& schema)
{
    schema.Field("isOn", &ObjectPairSwitch::isOn);
    schema.Field("switchObject", &ObjectPairSwitch::switchObject);
    schema.Field("switchBehaviour", &ObjectPairSwitch::switchBehaviour);
    schema.Action("SwitchOn", &ObjectPairSwitch::SwitchOn);
}

void ObjectPairSwitch::SwitchOn()
{
    isOn = true;
    Apply();
}

void ObjectPairSwitch::Apply()
{
    if (switchObject)
        switchObject->SetActive(isOn);
    if (switchBehaviour)
        switchBehaviour->SetEnabled(!isOn);
}

}  // namespace cw
