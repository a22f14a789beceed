#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// One switch of an AllSwitchesPuzzle. It cannot be switched off, and is not saved.
class ObjectPairSwitch : public Behaviour {
public:
    bool isOn = false;
    Ref<GameObject> switchObject;    ///< Active while on.
    Ref<Behaviour> switchBehaviour;  ///< Enabled while off.

    static void Describe(Schema<ObjectPairSwitch>& schema);

    void SwitchOn();

private:
    void Start() override { Apply(); }
    void Apply();
};

}  // namespace cw
