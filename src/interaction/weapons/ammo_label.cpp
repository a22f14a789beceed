/*
 * Copies the weapon's ammunition text into a label in every LateUpdate, so shots from that frame's
 * Update already show.
 */
#include "interaction/weapons/ammo_label.h"

#include "interaction/weapons/weapon_base.h"
#include "platform/scene/schema.h"
#include "platform/ui/text.h"

namespace cw {

void AmmoLabel::Describe(Schema<AmmoLabel>& schema)
{
    schema.Field("weapon", &AmmoLabel::weapon);
    schema.Field("text", &AmmoLabel::text);
}

void AmmoLabel::LateUpdate()
{
    if (weapon && text)
        text->text = weapon->GetAmmoText();
}

}  // namespace cw
