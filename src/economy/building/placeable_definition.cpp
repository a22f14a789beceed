/*
 * Answers two questions about a kind of piece: whether a surface suits it, and how it is turned
 * there. Validate is hooked in after deserializing because it weighs several fields against each
 * other; after it, a restricted piece has at least one surface allowed.
 */
#include "economy/building/placeable_definition.h"

#include "platform/scene/schema.h"

#include <cctype>

namespace cw {

void PlaceableDefinition::Describe(Schema<PlaceableDefinition>& schema)
{
    using Self = PlaceableDefinition;
    schema.Field("id", &Self::id);
    schema.Field("displayName", &Self::displayName);
    schema.Field("previewPrefab", &Self::previewPrefab);
    schema.Field("placedPrefab", &Self::placedPrefab);
    schema.Field("size", &Self::size);
    schema.Field("pivotOffset", &Self::pivotOffset);
    schema.Field("alignToSurface", &Self::alignToSurface);
    schema.Field("mountAxis", &Self::mountAxis);
    schema.Field("spinReference", &Self::spinReference);
    schema.Field("uprightCorrection", &Self::uprightCorrection);
    schema.Field("restrictSurfaces", &Self::restrictSurfaces);
    schema.Field("allowFloor", &Self::allowFloor);
    schema.Field("allowWall", &Self::allowWall);
    schema.Field("allowCeiling", &Self::allowCeiling);
    schema.AfterDeserialize(&Self::Validate);
}

bool PlaceableDefinition::IsSurfaceAllowed(Vector3 normal) const
{
    if (!restrictSurfaces)
        return true;
    const SurfaceKind kind = GridMath::SurfaceKindOf(normal);
    // Whatever is neither floor nor wall is judged as a ceiling.
    return kind == SurfaceKind::Floor ? allowFloor : kind == SurfaceKind::Wall ? allowWall : allowCeiling;
}

Quaternion PlaceableDefinition::GetPlacementRotation(Vector3 normal, Ref<Transform> camera, float yaw) const
{
    // A piece that is not aligned stays upright: yaw alone turns it, and normal and camera are
    // ignored.
    if (!alignToSurface)
        return Quaternion::AngleAxis(yaw, Vector3::Up);
    const Quaternion rotation = GridMath::SurfaceRotation(normal, mountAxis, spinReference, camera, yaw);
    // The correction works on the finished rotation, so it comes last.
    return uprightCorrection ? GridMath::UprightCorrection(rotation, normal) : rotation;
}

void PlaceableDefinition::Validate()
{
    // "Stone_Wall" becomes "stone wall". The letter is unsigned because std::tolower is undefined
    // for most negative values.
    if (displayName.empty())
        for (const unsigned char letter : id)
            displayName += letter == '_' ? ' ' : static_cast<char>(std::tolower(letter));
    // {0, 2, -1} becomes {1, 2, 1}.
    size = {std::max(size.x, 1), std::max(size.y, 1), std::max(size.z, 1)};
    if (restrictSurfaces && !allowFloor && !allowWall && !allowCeiling) {
        Log::Warning("{} is allowed on no surface, so it is allowed on floors", id);
        allowFloor = true;
    }
}

}  // namespace cw
