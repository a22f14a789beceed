#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;
class WeaponBase;

/// Keeps a text in step with a weapon's ammunition.
class AmmoLabel : public Behaviour {
public:
    Ref<WeaponBase> weapon;
    Ref<Text> text;

    static void Describe(Schema<AmmoLabel>& schema);

private:
    void LateUpdate() override;
};

}  // namespace cw
