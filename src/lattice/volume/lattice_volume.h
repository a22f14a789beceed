#pragma once

#include "lattice/volume/lattice_control_point.h"

namespace cw {

/// Deformers take their late update after everything that may move a point, a lattice or a camera.
inline constexpr int LatticeExecutionOrder = 10000;

/// A grid of control points that fills the cube from -0.5 to 0.5 of its transform. Moving them bends whatever a
/// deformer has bound to it.
///
/// Points are stored with x varying fastest. Indices are not checked against the resolution; one beyond the list
/// throws.
class LatticeVolume final : public Behaviour {
public:
    /// Lets content shape a lattice without listing all its points as objects.
    struct InitialOffset {
        Vector3Int at;
        Vector3 offset;

        static void Describe(Schema<InitialOffset>& schema);
    };

    static void Describe(Schema<LatticeVolume>& schema);

    Vector3Int Resolution() const { return resolution; }
    const std::vector<Ref<LatticeControlPoint>>& ControlPoints() const { return controlPoints; }
    /// Gathered from the points when asked for, so that a lattice which is not being drawn costs nothing.
    const std::vector<Vector3>& Offsets();
    /// Whether there is a point for every place of the grid.
    bool IsComplete() const;

    int GetIndex(Vector3Int at) const { return at.x + (at.y + at.z * resolution.y) * resolution.x; }
    Ref<LatticeControlPoint> GetControlPoint(Vector3Int at) const { return controlPoints.at(GetIndex(at)); }
    /// A point that was destroyed has no offset, and cannot be given one.
    Vector3 GetOffset(Vector3Int at) const;
    void SetOffset(Vector3Int at, Vector3 offset);
    /// Positions are local unless their name says otherwise.
    Vector3 GetRestPosition(Vector3Int at) const;
    Vector3 GetRestWorldPosition(Vector3Int at) const { return transform->TransformPoint(GetRestPosition(at)); }
    Vector3 GetPosition(Vector3Int at) const { return GetRestPosition(at) + GetOffset(at); }
    void SetPosition(Vector3Int at, Vector3 position) { SetOffset(at, position - GetRestPosition(at)); }
    Vector3 GetWorldPosition(Vector3Int at) const { return transform->TransformPoint(GetPosition(at)); }
    void SetWorldPosition(Vector3Int at, Vector3 position)
    {
        SetPosition(at, transform->InverseTransformPoint(position));
    }

    int GetIndex(int x, int y, int z) const { return GetIndex({x, y, z}); }
    Ref<LatticeControlPoint> GetControlPoint(int x, int y, int z) const { return GetControlPoint({x, y, z}); }
    Vector3 GetOffset(int x, int y, int z) const { return GetOffset({x, y, z}); }
    void SetOffset(int x, int y, int z, Vector3 offset) { SetOffset({x, y, z}, offset); }
    Vector3 GetRestPosition(int x, int y, int z) const { return GetRestPosition({x, y, z}); }
    Vector3 GetRestWorldPosition(int x, int y, int z) const { return GetRestWorldPosition({x, y, z}); }
    Vector3 GetPosition(int x, int y, int z) const { return GetPosition({x, y, z}); }
    void SetPosition(int x, int y, int z, Vector3 position) { SetPosition({x, y, z}, position); }
    Vector3 GetWorldPosition(int x, int y, int z) const { return GetWorldPosition({x, y, z}); }
    void SetWorldPosition(int x, int y, int z, Vector3 position) { SetWorldPosition({x, y, z}, position); }

    /// Replaces all points by new ones at rest. Each axis of `newResolution` is first raised to 2.
    void Rebuild(Vector3Int& newResolution);
    void Rebuild(int x, int y, int z);
    /// Refills the offset list if its length is wrong.
    void EnsureOffsetList();
    void RefreshOffsets();

private:
    Vector3Int resolution{2, 2, 2};
    std::vector<Ref<LatticeControlPoint>> controlPoints;
    std::vector<Vector3> offsets;
    std::vector<InitialOffset> initialOffsets;

    void OnEnable() override;
    void OnValidate();
    void AddControlPoint(Vector3Int at);
};

}  // namespace cw
