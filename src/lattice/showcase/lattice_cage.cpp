/*
 * Draws a lattice as beads on its control points and rods between neighbours, moved in the late
 * update to where the points now are. Pieces are reused from frame to frame, created when short
 * and destroyed when surplus.
 */
#include "lattice/showcase/lattice_cage.h"

#include "lattice/volume/lattice_index_iterator.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

void Stretch(Transform& rod, Vector3 from, Vector3 to)
{
    rod.SetPositionAndRotation((from + to) / 2, Quaternion::LookRotation(to - from));
    // Only the length changes; it fits exactly if the prefab is one unit long along z.
    rod.SetLocalScale({rod.LocalScale().x, rod.LocalScale().y, Vector3::Distance(from, to)});
}

void DestroyFrom(std::vector<Ref<Transform>>& pieces, size_t count)
{
    for (; pieces.size() > count; pieces.pop_back())
        Destroy(pieces.back()->gameObject);
}

}  // namespace

void LatticeCage::Describe(Schema<LatticeCage>& schema)
{
    schema.Field("lattice", &LatticeCage::lattice);
    schema.Field("beadPrefab", &LatticeCage::beadPrefab);
    schema.Field("rodPrefab", &LatticeCage::rodPrefab);
}

void LatticeCage::LateUpdate()
{
    if (!lattice || !lattice->IsComplete() || !beadPrefab || !rodPrefab)
        return;
    size_t beadCount = 0, rodCount = 0;
    for (LatticeIndexIterator point(lattice); point.MoveNext();) {
        const Vector3 position = lattice->GetWorldPosition(point.Current());
        Piece(beads, beadCount++, beadPrefab).SetPosition(position);
        for (int axis = 0; axis < 3; ++axis) {
            Vector3Int neighbour = point.Current();
            // Looking only towards the higher neighbour gives each edge one rod: a 2 x 2 x 2
            // lattice gets 8 beads and 3 * 4 = 12 rods.
            if (++neighbour[axis] < lattice->Resolution()[axis])
                Stretch(Piece(rods, rodCount++, rodPrefab), position, lattice->GetWorldPosition(neighbour));
        }
    }
    DestroyFrom(beads, beadCount);
    DestroyFrom(rods, rodCount);
}

Transform& LatticeCage::Piece(std::vector<Ref<Transform>>& pieces, size_t index, Ref<GameObject> prefab)
{
    // Callers count up from zero, so the index is at most one past the last piece.
    if (index == pieces.size())
        pieces.push_back(Instantiate(prefab, transform)->transform);
    return *pieces[index];
}

}  // namespace cw
