/*
 * Keeps a grid of control points as child objects and gathers their offsets into a flat list for
 * deformers. The points hold the true offsets; the list is a copy that goes stale until it is
 * refreshed. Enabling builds the points if their number does not fit the resolution, and
 * rebuilding replaces them all.
 */
#include "lattice/volume/lattice_volume.h"

#include "platform/scene/schema.h"

namespace cw {
namespace {

// Rest positions divide by resolution - 1, so an axis with a single point would divide by zero.
Vector3Int AtLeastTwoEachWay(Vector3Int resolution)
{
    return {std::max(resolution.x, 2), std::max(resolution.y, 2), std::max(resolution.z, 2)};
}

Vector3 OffsetOf(const Ref<LatticeControlPoint>& point)
{
    return point ? point->offset : Vector3::Zero;
}

}  // namespace

void LatticeVolume::InitialOffset::Describe(Schema<InitialOffset>& schema)
{
    schema.Field("at", &InitialOffset::at);
    schema.Field("offset", &InitialOffset::offset);
}

void LatticeVolume::Describe(Schema<LatticeVolume>& schema)
{
    schema.Field("resolution", &LatticeVolume::resolution);
    schema.Field("controlPoints", &LatticeVolume::controlPoints);
    schema.Field("offsets", &LatticeVolume::offsets);
    schema.Field("initialOffsets", &LatticeVolume::initialOffsets);
    schema.AfterDeserialize(&LatticeVolume::OnValidate);
    schema.Check([](const LatticeVolume& lattice) -> std::string {
        // Checked against the raised resolution, which is the one that gets built. An empty string
        // means no complaint.
        const Vector3Int size = AtLeastTwoEachWay(lattice.resolution);
        for (const InitialOffset& initial : lattice.initialOffsets)
            for (int axis = 0; axis < 3; ++axis)
                if (initial.at[axis] < 0 || initial.at[axis] >= size[axis])
                    return "initialOffsets names a point outside the resolution";
        return "";
    });
}

void LatticeVolume::OnValidate()
{
    resolution = AtLeastTwoEachWay(resolution);
}

void LatticeVolume::OnEnable()
{
    // A lattice that already has its points keeps their offsets; the initial ones apply just to a
    // fresh build.
    if (IsComplete())
        return;
    Rebuild(resolution);
    for (const InitialOffset& initial : initialOffsets)
        SetOffset(initial.at, initial.offset);
}

const std::vector<Vector3>& LatticeVolume::Offsets()
{
    // Refilled on every call, so the reference returned earlier shows the new values too.
    RefreshOffsets();
    return offsets;
}

bool LatticeVolume::IsComplete() const
{
    // Widened to 64 bits so that a large resolution does not overflow an int. A destroyed point
    // still counts, as its entry stays in the list.
    return std::int64_t{resolution.x} * resolution.y * resolution.z == std::ssize(controlPoints);
}

Vector3 LatticeVolume::GetOffset(Vector3Int at) const
{
    return OffsetOf(GetControlPoint(at));
}

void LatticeVolume::SetOffset(Vector3Int at, Vector3 offset)
{
    if (const Ref<LatticeControlPoint> point = GetControlPoint(at))
        point->offset = offset;
}

Vector3 LatticeVolume::GetRestPosition(Vector3Int at) const
{
    const auto along = [&](int axis) {
        // With three points on an axis, indices 0, 1 and 2 give -0.5, 0 and 0.5.
        return static_cast<float>(at[axis]) / static_cast<float>(resolution[axis] - 1) - 0.5f;
    };
    return {along(0), along(1), along(2)};
}

void LatticeVolume::Rebuild(Vector3Int& newResolution)
{
    newResolution = AtLeastTwoEachWay(newResolution);
    for (const Ref<LatticeControlPoint>& point : GetComponentsInChildren<LatticeControlPoint>())
        if (point->transform->Parent() == transform)
            Destroy(point->gameObject);

    resolution = newResolution;
    controlPoints.clear();
    // The nesting must match GetIndex. In a 2 by 3 by 2 grid, (1, 2, 0) is the sixth point made,
    // and its index is 1 + 2 * 2 = 5.
    for (int z = 0; z < resolution.z; ++z)
        for (int y = 0; y < resolution.y; ++y)
            for (int x = 0; x < resolution.x; ++x)
                AddControlPoint({x, y, z});
}

void LatticeVolume::Rebuild(int x, int y, int z)
{
    // The other overload writes the raised resolution back, so it needs a variable to refer to.
    Vector3Int newResolution{x, y, z};
    Rebuild(newResolution);
}

void LatticeVolume::AddControlPoint(Vector3Int at)
{
    const Ref<GameObject> point = GameObject::Create(Format("Point {} {} {}", at.x, at.y, at.z), transform);
    point->transform->SetPositionAndRotation(Vector3::Zero, Quaternion::Identity);
    controlPoints.push_back(point->AddComponent<LatticeControlPoint>());
}

void LatticeVolume::EnsureOffsetList()
{
    // Compares lengths alone; offsets changed since the last refresh go unnoticed here.
    if (offsets.size() != controlPoints.size())
        RefreshOffsets();
}

void LatticeVolume::RefreshOffsets()
{
    offsets.resize(controlPoints.size());
    std::ranges::transform(controlPoints, offsets.begin(), OffsetOf);
}

}  // namespace cw
