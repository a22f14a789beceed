/*
 * Lists an upgrade's fields and its one action in the schema; that action only invokes onUpgraded
 * and changes no stored level.
 */
#include "economy/upgrades/upgrade_definition.h"

#include "platform/scene/schema.h"

namespace cw {

void UpgradeDefinition::Describe(Schema<UpgradeDefinition>& schema)
{
    schema.Field("id", &UpgradeDefinition::id);
    schema.Field("description", &UpgradeDefinition::description);
    schema.Field("maxLevel", &UpgradeDefinition::maxLevel);
    schema.Field("onUpgraded", &UpgradeDefinition::onUpgraded);
    schema.Action("RaiseUpgraded", &UpgradeDefinition::RaiseUpgraded);
}

}  // namespace cw
