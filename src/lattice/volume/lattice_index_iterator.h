#pragma once

#include "lattice/volume/lattice_volume.h"

namespace cw {

/// Walks a lattice's grid with z varying fastest: `for (LatticeIndexIterator at(lattice); at.MoveNext();)`.
class LatticeIndexIterator {
public:
    explicit LatticeIndexIterator(Ref<const LatticeVolume> lattice) : lattice(lattice) {}

    /// False once every index has been visited.
    bool MoveNext()
    {
        const Vector3Int resolution = lattice->Resolution();
        for (const int axis : {2, 1}) {
            if (++current[axis] < resolution[axis])
                return current.x < resolution.x;
            current[axis] = 0;
        }
        return ++current.x < resolution.x;
    }
    Vector3Int Current() const { return current; }

private:
    Ref<const LatticeVolume> lattice;
    Vector3Int current{0, 0, -1};
};

}  // namespace cw
