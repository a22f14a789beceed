#pragma once

#include "economy/building/grid_math.h"

namespace cw {

/// A kind of build piece: its prefabs, how it turns onto a surface, and where it may go.
class PlaceableDefinition : public Asset {
public:
    std::string id = "piece";
    std::string displayName;  ///< Made from `id` when content leaves it empty.
    Ref<GameObject> previewPrefab;
    Ref<GameObject> placedPrefab;
    Vector3Int size{1, 1, 1};  ///< Cells, for information: it is the colliders that take up room.
    Vector3 pivotOffset;       ///< Added to the snapped position. It turns with a piece that is aligned.
    bool alignToSurface = false;
    MountAxis mountAxis = MountAxis::Down;
    SpinReference spinReference = SpinReference::Auto;
    bool uprightCorrection = true;
    bool restrictSurfaces = false;  ///< Whether the three below count.
    bool allowFloor = true;
    bool allowWall = true;
    bool allowCeiling = true;

    static void Describe(Schema<PlaceableDefinition>& schema);

    const std::string& DisplayName() const { return displayName.empty() ? id : displayName; }
    Ref<GameObject> PreviewPrefab() const { return previewPrefab; }
    Ref<GameObject> PlacedPrefab() const { return placedPrefab; }
    Vector3 PivotOffset() const { return pivotOffset; }
    bool AlignToSurface() const { return alignToSurface; }
    bool RestrictSurfaces() const { return restrictSurfaces; }
    bool AllowFloor() const { return allowFloor; }
    bool AllowWall() const { return allowWall; }
    bool AllowCeiling() const { return allowCeiling; }

    bool IsSurfaceAllowed(Vector3 normal) const;
    Quaternion GetPlacementRotation(Vector3 normal, Ref<Transform> camera, float yaw) const;
    /// Repairs what content left unusable. It runs when the asset is loaded.
    void Validate();
};

}  // namespace cw
