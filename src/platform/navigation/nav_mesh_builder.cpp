/*
 * Builds a walkable mesh from collider triangles with Recast and packs it for Detour. Build sizes
 * a grid to the colliders, rasterizes them into solid, finds the floors agents can stand on,
 * traces those into polygons and assembles the result. Each step reads the buffers that the one
 * before it filled, so their order is fixed and a Builder serves one build. Finding nothing
 * walkable gives null, while a step that fails throws through Require.
 */
#include "platform/navigation/nav_mesh_builder.h"

#include "platform/navigation/walkable_mesh.h"

#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace cw {
namespace {

constexpr float CellHeight = 0.05f;
/// Surfaces are rounded up to the next cell boundary. With boundaries just above round heights, floors stay put.
constexpr float CellBoundaryLift = 0.001f;
// Limits how far down a filled shape is measured: 200 m is 4000 cells of 0.05 m, under half of the
// 8191 that a Recast span can count.
constexpr float MaxDepthBelowVolume = 200;  ///< Metres.
// Reached by about 800 by 800 m of ground at 0.2 m cells, which is 4000 by 4000.
constexpr float MaxCells = 16e6f;
constexpr float MaxEdgeLength = 12;      ///< Metres.
constexpr float MaxOutlineError = 1.1f;  ///< Cells.
// Regions smaller than this are merged into a neighbour where possible. It is a count of cells, so
// its area changes with cellSize.
constexpr int MergedRegionCells = 400;
constexpr float HeightSampleSpacing = 1.5f;  ///< Metres.

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* what)
{
    if (!succeeded)
        throw std::runtime_error(fmt::format("The navigation mesh could not be built: {} failed", what));
}

/// The cells of a box, in the layout that Recast expects.
struct Grid {
    float min[3];
    float max[3];

    void Clear()
    {
        // Starts inside out, so that the first corner sets both ends. With no corners it stays so,
        // and IsEmpty holds.
        std::ranges::fill(min, std::numeric_limits<float>::max());
        std::ranges::fill(max, std::numeric_limits<float>::lowest());
    }

    void Include(const ColliderOutline& outline)
    {
        for (const Vector3& corner : outline.corners) {
            rcVmin(min, &corner.x);
            rcVmax(max, &corner.x);
        }
    }

    void ClipTo(const float* low, const float* high)
    {
        rcVmax(min, low);
        rcVmin(max, high);
    }

    // Height may be zero, since a flat floor is still ground, but a grid without width or depth
    // has no cells.
    bool IsEmpty() const { return min[0] >= max[0] || min[1] > max[1] || min[2] >= max[2]; }
};

class Builder {
public:
    // Height is rounded up, so that agents are not let into gaps slightly too low for them. The
    // step is rounded to the nearest cell, so that 0.35 / 0.05 gives 7 even if the division lands
    // just below. Both read settings, which must therefore stay declared before them.
    explicit Builder(const NavMeshSource& input)
        : source(input),
          settings(input.settings),
          heightCells(static_cast<int>(std::ceil(settings.agentHeight / CellHeight))),
          stepCells(static_cast<int>(std::round(settings.stepHeight / CellHeight)))
    {}

    std::unique_ptr<WalkableMesh> Build()
    {
        const Grid grid = OccupiedGrid();
        if (grid.IsEmpty())
            return nullptr;
        CreateField(solid, grid);
        for (const ColliderOutline& obstacle : source.obstacles) {
            // Filling closes each column from its lowest to its highest surface, which suits
            // convex shapes only: a building given as one mesh would lose its rooms.
            if (obstacle.convex)
                RasterizeFilled(obstacle);
            else
                Rasterize(obstacle, solid);
        }
        FindFloors();
        TracePolygons();
        // Still zero when TracePolygons found no outlines and left early.
        return polygons->npolys > 0 ? Assemble() : nullptr;
    }

private:
    // Only referred to, so the source has to outlive the builder.
    const NavMeshSource& source;
    const NavMeshSettings& settings;
    const int heightCells;
    const int stepCells;
    // False turns off Recast's logging and timers.
    rcContext context{false};
    rcHeightfield solid;
    Owned<rcCompactHeightfield> floors{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
    Owned<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
    Owned<rcPolyMeshDetail> heights{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};

    // Shrinks the volume to the part that holds colliders, so that empty surroundings cost no
    // cells.
    Grid OccupiedGrid() const
    {
        Grid grid;
        grid.Clear();
        for (const ColliderOutline& obstacle : source.obstacles)
            grid.Include(obstacle);
        const Vector3 low = source.volume.Min();
        const Vector3 high = source.volume.Max();
        grid.ClipTo(&low.x, &high.x);
        // With the lowest corner at 0 the grid starts at -0.05 + 0.001 = -0.049, and the next
        // boundary is 0.001. A floor at 0 is thus rounded up by a millimetre instead of a whole
        // cell. The extra cell below keeps the lift from raising the bottom above that floor.
        grid.min[1] = (std::floor(grid.min[1] / CellHeight) - 1) * CellHeight + CellBoundaryLift;
        // Leaves the highest surface inside the grid and not on its very edge.
        grid.max[1] += CellHeight;
        return grid;
    }

    void CreateField(rcHeightfield& field, const Grid& grid)
    {
        const float width = std::ceil((grid.max[0] - grid.min[0]) / settings.cellSize);
        const float depth = std::ceil((grid.max[2] - grid.min[2]) / settings.cellSize);
        // Compared as floats before the casts, so that a huge volume is refused here and cannot
        // overflow an int.
        Require(settings.cellSize > 0 && width * depth <= MaxCells, "fitting the volume into cells");
        Require(rcCreateHeightfield(&context, field, static_cast<int>(width), static_cast<int>(depth), grid.min,
                                    grid.max, settings.cellSize, CellHeight),
                "allocating cells");
    }

    void Rasterize(const ColliderOutline& outline, rcHeightfield& field)
    {
        constexpr int inOrder[] = {0, 1, 2};
        // Corners come in threes, one triangle after another.
        for (std::size_t first = 0; first < outline.corners.size(); first += 3) {
            const Vector3* corners = &outline.corners[first];
            const float points[] = {corners[0].x, corners[0].y, corners[0].z, corners[1].x, corners[1].y,
                                    corners[1].z, corners[2].x, corners[2].y, corners[2].z};
            // Triangles that are too steep or face down keep this area. They are rasterized all
            // the same, since they are no ground but still block it.
            unsigned char area = RC_NULL_AREA;
            rcMarkWalkableTriangles(&context, settings.maxSlope, points, 3, inOrder, 1, &area);
            // The last argument lets a walkable surface win where two tops in a column are within
            // one cell of each other.
            Require(rcRasterizeTriangles(&context, points, &area, 1, field, 1), "rasterizing");
        }
    }

    /// Rasterizing finds only the skin of a shape, which would leave walkable ground inside a tall one.
    void RasterizeFilled(const ColliderOutline& outline)
    {
        Grid patch;
        patch.Clear();
        patch.Include(outline);
        // A shape keeps its full height, or its columns would end wherever the volume cuts off its top or bottom.
        const float low[] = {solid.bmin[0], solid.bmin[1] - MaxDepthBelowVolume, solid.bmin[2]};
        const float high[] = {solid.bmax[0], patch.max[1], solid.bmax[2]};
        patch.ClipTo(low, high);
        // The shape lies wholly beside the volume, or too far beneath it.
        if (patch.IsEmpty())
            return;
        // Moves the patch's lower corner down to a cell boundary of solid, so that cells of both
        // fields coincide and differ only by a whole offset. With solid starting at 0 and cells of
        // 0.2, a patch from 1.3 starts at cell 6, which is 1.2. The vertical offset is negative
        // for a shape that begins below the field.
        int firstCell[3];
        for (int axis = 0; axis < 3; ++axis) {
            const float cell = axis == 1 ? solid.ch : solid.cs;
            const float cells = std::floor((patch.min[axis] - solid.bmin[axis]) / cell);
            firstCell[axis] = static_cast<int>(cells);
            patch.min[axis] = solid.bmin[axis] + cells * cell;
        }
        patch.max[1] += CellHeight;

        rcHeightfield skin;
        CreateField(skin, patch);
        Rasterize(outline, skin);
        // Rounding outwards can make the skin a cell larger than what is left of solid, so the
        // loops stop at whichever ends first.
        for (int z = 0; z < std::min(skin.height, solid.height - firstCell[2]); ++z) {
            for (int x = 0; x < std::min(skin.width, solid.width - firstCell[0]); ++x) {
                if (const rcSpan* bottom = skin.spans[x + z * skin.width])
                    AddColumn(firstCell[0] + x, firstCell[1], firstCell[2] + z, *bottom);
            }
        }
    }

    /// Fills from the lowest of a column's spans to its highest; they count their heights from cell `y`.
    void AddColumn(int x, int y, int z, const rcSpan& bottom)
    {
        // Recast links the spans of a column from the lowest up.
        const rcSpan* top = &bottom;
        while (top->next)
            top = top->next;
        const int ceiling =
            std::min(static_cast<int>((solid.bmax[1] - solid.bmin[1]) / solid.ch) + 1, RC_SPAN_MAX_HEIGHT);
        // Spans cannot start below cell 0. For y = -20 and a skin from 0 to 30, cells 0 to 10 are
        // filled; a shape that ends below the field leaves from at or above to, and adds nothing.
        const int from = std::max(y + static_cast<int>(bottom.smin), 0);
        const int to = y + static_cast<int>(top->smax);
        if (from < std::min(to, ceiling)) {
            // A top above the ceiling is cut off there. The cut is no real surface, so it gets
            // RC_NULL_AREA, or agents could walk on it inside the shape.
            Require(rcAddSpan(&context, solid, x, z, from, std::min(to, ceiling),
                              to <= ceiling ? top->area : RC_NULL_AREA, 1),
                    "filling");
        }
    }

    void FindFloors()
    {
        // Has to come before the ledge filter, because it makes low obstacles walkable again and
        // would undo that filter's work. The last of the three removes floors without room for an
        // agent's height.
        rcFilterLowHangingWalkableObstacles(&context, stepCells, solid);
        rcFilterLedgeSpans(&context, heightCells, stepCells, solid);
        rcFilterWalkableLowHeightSpans(&context, heightCells, solid);
        Require(rcBuildCompactHeightfield(&context, heightCells, stepCells, solid, *floors), "finding floors");
        // Takes the agent's radius off every edge, so that routes can treat an agent as a point. A
        // radius of 0.4 with cells of 0.2 removes 2 cells.
        const int radiusCells = static_cast<int>(std::ceil(settings.agentRadius / settings.cellSize));
        Require(rcErodeWalkableArea(&context, radiusCells, *floors), "keeping clear of walls");
    }

    void TracePolygons()
    {
        // An area becomes a count of cells: 16 square metres at 0.2 m is about 400.
        const int islandCells = static_cast<int>(settings.minIslandArea / (settings.cellSize * settings.cellSize));
        // Regions grow along the distance field, so that has to be built first.
        Require(rcBuildDistanceField(&context, *floors) &&
                    rcBuildRegions(&context, *floors, 0, islandCells, MergedRegionCells),
                "dividing into regions");
        const Owned<rcContourSet> contours{rcAllocContourSet(), rcFreeContourSet};
        const int edgeCells = static_cast<int>(MaxEdgeLength / settings.cellSize);
        Require(rcBuildContours(&context, *floors, MaxOutlineError, edgeCells, *contours), "outlining");
        // Nothing walkable is no failure: polygons stays empty and Build returns null.
        if (contours->nconts == 0)
            return;
        // Detour accepts no polygons with more corners than this.
        Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons), "making polygons");
        Require(rcBuildPolyMeshDetail(&context, *polygons, *floors, HeightSampleSpacing, CellHeight, *heights),
                "sampling heights");
        // Recast lifts its height samples by one cell, which would make walkers hover.
        for (int i = 0; i < heights->nverts; ++i)
            heights->verts[3 * i + 1] -= CellHeight;
    }

    std::unique_ptr<WalkableMesh> Assemble()
    {
        // Detour's filters pass over polygons whose flags are all 0, as Recast leaves them, so
        // each needs a bit set to be found.
        std::fill_n(polygons->flags, polygons->npolys, 1);
        // Detour takes the agent's measures in metres, unlike the Recast steps above, which count
        // cells.
        dtNavMeshCreateParams parts{.verts = polygons->verts,
                                    .vertCount = polygons->nverts,
                                    .polys = polygons->polys,
                                    .polyFlags = polygons->flags,
                                    .polyAreas = polygons->areas,
                                    .polyCount = polygons->npolys,
                                    .nvp = polygons->nvp,
                                    .detailMeshes = heights->meshes,
                                    .detailVerts = heights->verts,
                                    .detailVertsCount = heights->nverts,
                                    .detailTris = heights->tris,
                                    .detailTriCount = heights->ntris,
                                    .walkableHeight = settings.agentHeight,
                                    .walkableRadius = settings.agentRadius,
                                    .walkableClimb = settings.stepHeight,
                                    .cs = settings.cellSize,
                                    .ch = CellHeight,
                                    .buildBvTree = true};
        rcVcopy(parts.bmin, polygons->bmin);
        rcVcopy(parts.bmax, polygons->bmax);
        unsigned char* data = nullptr;
        int size = 0;
        Require(dtCreateNavMeshData(&parts, &data, &size), "packing");
        return std::make_unique<WalkableMesh>(data, size);
    }
};

}  // namespace

// Each call has a Builder of its own, so builds on different threads share no buffers.
std::unique_ptr<WalkableMesh> BuildWalkableMesh(const NavMeshSource& source)
{
    return Builder(source).Build();
}

}  // namespace cw
