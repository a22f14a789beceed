/*
 * Describes the brush settings to the schema and manages the list of objects to place. Objects
 * from the older list move into the entries through MigrateLegacyObjects, and GetEnabledEntries
 * picks out the entries that are switched on.
 */
#include "core/assets/tool_settings_asset.h"

#include "platform/scene/schema.h"

namespace cw {

// Entry and KeySetting have descriptions of their own because fields of the asset hold them:
// `entries` is a list of the one, and paintKey, eraseKey and pickKey are the other.
void ToolSettingsAsset::Entry::Describe(Schema<Entry>& schema)
{
    schema.Field("target", &Entry::target);
    schema.Field("enabled", &Entry::enabled);
}

void ToolSettingsAsset::KeySetting::Describe(Schema<KeySetting>& schema)
{
    schema.Field("key", &KeySetting::key);
    schema.Field("enabled", &KeySetting::enabled);
}

void ToolSettingsAsset::Describe(Schema<ToolSettingsAsset>& schema)
{
    schema.Field("legacyObjects", &ToolSettingsAsset::legacyObjects);
    schema.Field("entries", &ToolSettingsAsset::entries);
    schema.Field("brushShape", &ToolSettingsAsset::brushShape);
    // The limits are plain data beside the values they belong to. By default the radius is 1,
    // between 0.1 and 20; describing the fields does no clamping.
    schema.Field("brushRadius", &ToolSettingsAsset::brushRadius);
    schema.Field("minBrushRadius", &ToolSettingsAsset::minBrushRadius);
    schema.Field("maxBrushRadius", &ToolSettingsAsset::maxBrushRadius);
    schema.Field("spacing", &ToolSettingsAsset::spacing);
    schema.Field("maxSpacing", &ToolSettingsAsset::maxSpacing);
    schema.Field("minSpacing", &ToolSettingsAsset::minSpacing);
    schema.Field("objectsPerStroke", &ToolSettingsAsset::objectsPerStroke);
    schema.Field("maxObjectsPerStroke", &ToolSettingsAsset::maxObjectsPerStroke);
    schema.Field("minObjectsPerStroke", &ToolSettingsAsset::minObjectsPerStroke);
    schema.Field("heightOffset", &ToolSettingsAsset::heightOffset);
    schema.Field("maxHeightOffset", &ToolSettingsAsset::maxHeightOffset);
    schema.Field("alignToSurface", &ToolSettingsAsset::alignToSurface);
    schema.Field("alignmentPercent", &ToolSettingsAsset::alignmentPercent);
    schema.Field("randomTurn", &ToolSettingsAsset::randomTurn);
    schema.Field("maxTilt", &ToolSettingsAsset::maxTilt);
    schema.Field("minScale", &ToolSettingsAsset::minScale);
    schema.Field("maxScale", &ToolSettingsAsset::maxScale);
    schema.Field("minScaleX", &ToolSettingsAsset::minScaleX);
    schema.Field("maxScaleX", &ToolSettingsAsset::maxScaleX);
    schema.Field("minScaleY", &ToolSettingsAsset::minScaleY);
    schema.Field("maxScaleY", &ToolSettingsAsset::maxScaleY);
    schema.Field("minScaleZ", &ToolSettingsAsset::minScaleZ);
    schema.Field("maxScaleZ", &ToolSettingsAsset::maxScaleZ);
    schema.Field("extraObjects", &ToolSettingsAsset::extraObjects);
    schema.Field("eraserRadius", &ToolSettingsAsset::eraserRadius);
    schema.Field("minEraserRadius", &ToolSettingsAsset::minEraserRadius);
    schema.Field("maxEraserRadius", &ToolSettingsAsset::maxEraserRadius);
    schema.Field("paintKey", &ToolSettingsAsset::paintKey);
    schema.Field("eraseKey", &ToolSettingsAsset::eraseKey);
    schema.Field("pickKey", &ToolSettingsAsset::pickKey);
    schema.Action("AddEntry", &ToolSettingsAsset::AddEntry);
    schema.Action("MigrateLegacyObjects", &ToolSettingsAsset::MigrateLegacyObjects);
}

// Appends in the old order behind the entries already there, without looking for duplicates: old
// objects A and B and an entry C give C, A, B.
void ToolSettingsAsset::MigrateLegacyObjects()
{
    for (const Ref<GameObject>& object : legacyObjects)
        AddEntry(object);
    // Emptied so that running the action a second time adds nothing.
    legacyObjects.clear();
}

std::vector<ToolSettingsAsset::Entry*> ToolSettingsAsset::GetEnabledEntries()
{
    std::vector<Entry*> enabled;
    // Taken by reference, because the address of a loop copy would be useless afterwards. A change
    // made through a returned pointer reaches the asset itself.
    for (Entry& entry : entries) {
        if (entry.enabled)
            enabled.push_back(&entry);
    }
    return enabled;
}

}  // namespace cw
