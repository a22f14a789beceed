#pragma once

#include "platform/math/vector.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>

namespace cw {

/// A finished navigation mesh with the means to search it. Private to this folder; use it from one thread at a time.
class WalkableMesh {
public:
    struct Spot {
        dtPolyRef polygon = 0;
        Vector3 point;
    };

    const dtQueryFilter everywhere;
    /// Holds the scratch space of searches.
    mutable dtNavMeshQuery query;

    /// Takes over the data that dtCreateNavMeshData made.
    WalkableMesh(unsigned char* data, int size);

    std::optional<Spot> Nearest(Vector3 point, float maxDistance) const;
    /// Prefers ground at about the point's own height to a nearer roof.
    std::optional<Spot> NearestOnLevel(Vector3 point, float maxDistance) const;

private:
    std::optional<Spot> Search(Vector3 point, float maxDistance, float maxRise) const;

    dtNavMesh mesh;
};

}  // namespace cw
