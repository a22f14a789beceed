/*
 * Turns trigger contacts into a yes or no on placing. Colliders that enter are listed in `inside`,
 * except those tagged as a placement surface, and the zone stays blocked until the list is empty.
 * Report sends the answer to the store or to the ZoneClearFlag, as `useZoneFlag` picks.
 */
#include "core/spawning/clear_zone.h"

#include "economy/shop/item_store.h"
#include "platform/physics/collider.h"
#include "platform/rendering/material.h"
#include "platform/scene/schema.h"

namespace cw {

void ZoneClearFlag::Describe(Schema<ZoneClearFlag>& schema)
{
    schema.Field("clear", &ZoneClearFlag::clear);
}

void KeepClearZone::Describe(Schema<KeepClearZone>& schema)
{
    schema.Field("reason", &KeepClearZone::reason);
}

void ClearZoneIndicator::Describe(Schema<ClearZoneIndicator>& schema)
{
    schema.Field("indicatorMaterial", &ClearZoneIndicator::indicatorMaterial);
    schema.Field("useZoneFlag", &ClearZoneIndicator::useZoneFlag);
}

void ClearZoneIndicator::Start()
{
    if (useZoneFlag) {
        // Set directly, because with the flag in use Report no longer reaches the store.
        AllowPlacing(true);
        Report(true);
    }
    Paint(Color::Green);
}

void ClearZoneIndicator::OnTriggerEnter(Collider& other)
{
    if (other.CompareTag(ItemStore::PlacementSurfaceTag))
        return;
    inside.emplace_back(other);
    Report(false);
    Paint(Color::Red);
}

void ClearZoneIndicator::OnTriggerExit(Collider& other)
{
    // Also drops entries that have become empty, which would otherwise keep the zone red.
    std::erase_if(inside, [&](const Ref<Collider>& each) { return !each || each == &other; });
    if (!inside.empty())
        return;
    // When reporting to the store, ground leaving an empty zone does not lift a ban.
    if (useZoneFlag || !other.CompareTag(ItemStore::PlacementSurfaceTag))
        Report(true);
    Paint(Color::Green);
}

void ClearZoneIndicator::Report(bool clear)
{
    if (!useZoneFlag)
        AllowPlacing(clear);
    else if (const auto flag = ZoneClearFlag::Instance())
        flag->clear = clear;
}

void ClearZoneIndicator::AllowPlacing(bool allowed)
{
    itemStore = ItemStore::Instance();
    if (itemStore)
        itemStore->placementAllowed = allowed;
}

void ClearZoneIndicator::Paint(Color color) const
{
    if (indicatorMaterial)
        indicatorMaterial->color = color;
}

}  // namespace cw
