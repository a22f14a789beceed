/*
 * Generates the built-in meshes and registers a factory for each with the asset library. A builder
 * gathers vertices and triangles: boxes are six grids, round shapes are outlines swept about the y
 * axis, and the wedge and quad are flat faces. Each grid or face adds vertices of its own, so
 * normals can differ where two of them meet and the edge stays hard. Build passes the lists to a
 * Mesh and derives the tangents. Rounder shapes are registered with a chain of coarser versions.
 */
#include "platform/rendering/primitives.h"

#include "platform/assets/asset_library.h"

namespace cw::Primitives {
namespace {

constexpr float Half = 0.5f;
constexpr float EdgeRadius = 0.1f;
constexpr float TubeRadius = 0.1f;

struct Vertex {
    Vector3 position;
    Vector3 normal;
    Vector2 uv;
};

/// A point of an outline that is swept about the y axis: x is its distance from the axis.
struct ProfilePoint {
    Vector2 position;
    Vector2 normal;
};
using Profile = std::vector<ProfilePoint>;

class Builder {
public:
    /// Adds a sheet of cells. Seen from outside, columns run right and rows run up.
    template <class VertexAt>
    Builder& AddGrid(int columns, int rows, VertexAt vertexAt)
    {
        const int first = static_cast<int>(positions.size());
        for (int row = 0; row <= rows; ++row)
            for (int column = 0; column <= columns; ++column)
                Add(vertexAt(column, row));
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column) {
                // Vertices lie row by row, columns + 1 to a row. In the first grid, with 2
                // columns, the cell at row 1, column 0 has below = 3 and above = 6, giving
                // triangles 3, 6, 7 and 3, 7, 4.
                const int below = first + row * (columns + 1) + column, above = below + columns + 1;
                AddTriangle(below, above, above + 1);
                AddTriangle(below, above + 1, below + 1);
            }
        }
        return *this;
    }

    /// Adds a flat, convex face whose corners go clockwise from its lower left one.
    Builder& AddFace(const std::vector<Vector3>& corners)
    {
        // A face has three or four corners: the normal needs three, and there are coordinates for
        // four.
        constexpr Vector2 uvs[] = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
        const Vector3 normal = Vector3::Cross(corners[1] - corners[0], corners[2] - corners[0]).Normalized();
        const int first = static_cast<int>(positions.size());
        for (int i = 0; i < std::ssize(corners); ++i) {
            Add({corners[i], normal, uvs[i]});
            // Fans out from the first corner, so a quad becomes 0, 1, 2 and 0, 2, 3.
            if (i >= 2)
                AddTriangle(first, first + i - 1, first + i);
        }
        return *this;
    }

    /// The profile runs from the bottom up.
    Builder& AddSwept(const Profile& profile, int sides)
    {
        // The profile needs at least two points, or the division by rows below has a zero divisor.
        const int rows = static_cast<int>(profile.size()) - 1;
        return AddGrid(sides, rows, [&](int column, int row) {
            // The last column wraps to angle 0 and so repeats the first one's positions exactly,
            // while its u is 1 instead of 0. Sharing one column would run the texture backwards
            // across the last cell.
            const float angle = 2 * Mathf::Pi * static_cast<float>(column % sides) / static_cast<float>(sides);
            // Adding zero turns -0 into 0, so that points on the axis are equal bit for bit.
            const auto turned = [&](Vector2 v) {
                return Vector3{v.x * std::cos(angle) + 0.0f, v.y, v.x * std::sin(angle) + 0.0f};
            };
            const Vector2 uv{static_cast<float>(column) / static_cast<float>(sides),
                             static_cast<float>(row) / static_cast<float>(rows)};
            return Vertex{turned(profile[row].position), turned(profile[row].normal), uv};
        });
    }

    // Running from the axis out to the rim makes the disc face down. The lid in Cylinder runs from
    // rim to axis and so faces up.
    Builder& AddBase(int sides) { return AddSwept({{{0, -Half}, {0, -1}}, {{Half, -Half}, {0, -1}}}, sides); }

    std::unique_ptr<Mesh> Build() const
    {
        auto mesh = std::make_unique<Mesh>();
        // Vertices go first, because a new count clears the rest. Tangents go last, because they
        // are worked out from the normals, coordinates and triangles.
        mesh->SetVertices(positions);
        mesh->SetNormals(normals);
        mesh->SetUVs(0, uvs);
        mesh->SetTriangles(indices);
        mesh->RecalculateTangents();
        return mesh;
    }

private:
    std::vector<Vector3> positions, normals;
    std::vector<Vector2> uvs;
    std::vector<int> indices;

    void Add(const Vertex& vertex)
    {
        positions.push_back(vertex.position);
        normals.push_back(vertex.normal);
        uvs.push_back(vertex.uv);
    }

    /// Leaves out the slivers where a grid narrows to a point.
    void AddTriangle(int a, int b, int c)
    {
        // The comparison is exact, so points that should coincide must be computed identically.
        // The vertices themselves stay in the mesh either way.
        if (positions[a] != positions[b] && positions[b] != positions[c] && positions[c] != positions[a])
            indices.insert(indices.end(), {a, b, c});
    }
};

/// Angles are degrees above the horizontal.
void AddArc(Profile& profile, Vector2 centre, float radius, float from, float to, int steps)
{
    for (int step = 0; step <= steps; ++step) {
        const float angle =
            Mathf::Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps)) * Mathf::Deg2Rad;
        // In floats the cosine of 90 degrees is a tiny number, not 0. Left so, the points at a
        // pole would lie slightly apart and their slivers would be kept.
        const auto exact = [](float value) { return std::abs(value) < 1e-6f ? 0 : value; };
        const Vector2 outward{exact(std::cos(angle)), exact(std::sin(angle))};
        profile.push_back({centre + outward * radius, outward});
    }
}

/// A cube whose faces are divided at `cuts` along each axis, each vertex then passed through `shape`.
std::unique_ptr<Mesh> Cube(const std::array<std::vector<float>, 3>& cuts, Vertex (*shape)(Vertex))
{
    Builder builder;
    for (int facing = 0; facing < 3; ++facing) {
        for (const float side : {-1.0f, 1.0f}) {
            // Up is y on the four walls and z on the top and bottom; right is the axis that
            // remains.
            const int upAxis = facing == 1 ? 2 : 1, rightAxis = facing == 0 ? 2 : 0;
            Vector3 normal, up;
            normal[facing] = side;
            up[upAxis] = 1;
            // Tells whether right, seen from outside, is the negative direction. The face at -z
            // gives a cross product of +x and is not reversed; the one at +z gives -x and is.
            const bool reversed = Vector3::Cross(normal, up)[rightAxis] < 0;
            const int columns = static_cast<int>(cuts[rightAxis].size()) - 1;
            builder.AddGrid(columns, static_cast<int>(cuts[upAxis].size()) - 1, [&](int column, int row) {
                Vector3 position = normal * Half;
                // Reading the cuts backwards keeps columns running right, as AddGrid needs for
                // triangles that face out.
                position[rightAxis] = cuts[rightAxis][reversed ? columns - column : column];
                position[upAxis] = cuts[upAxis][row];
                const float across = reversed ? -position[rightAxis] : position[rightAxis];
                return shape({position, normal, {across + Half, position[upAxis] + Half}});
            });
        }
    }
    return builder.Build();
}

std::unique_ptr<Mesh> WithCoarserForms(std::unique_ptr<Mesh> (*make)(int), std::initializer_list<int> coarseToFine)
{
    std::unique_ptr<Mesh> mesh;
    for (const int detail : coarseToFine) {
        std::unique_ptr<Mesh> finer = make(detail);
        // Each mesh owns the next coarser one. For {6, 12, 18, 32} the result is the 32-sided
        // mesh, holding 18, which holds 12, which holds 6.
        finer->SetCoarser(std::move(mesh));
        mesh = std::move(finer);
    }
    return mesh;
}

}  // namespace

std::unique_ptr<Mesh> Box(Vector3Int cells)
{
    std::array<std::vector<float>, 3> cuts;
    for (int axis = 0; axis < 3; ++axis)
        for (int cut = 0, count = std::max(cells[axis], 1); cut <= count; ++cut)
            cuts[axis].push_back(static_cast<float>(cut) / static_cast<float>(count) - Half);
    return Cube(cuts, [](Vertex vertex) { return vertex; });
}

std::unique_ptr<Mesh> RoundedBox(int steps)
{
    // Zero steps also serves as the coarsest form of the rounded box.
    if (steps <= 0)
        return Box();
    std::vector<float> cuts;
    for (int step = 0; step <= steps; ++step) {
        // Cuts fall only within the rounded rim: 2 steps give 0.5, 0.45 and 0.4 and their
        // negatives, which leaves one wide cell across the flat middle.
        const float cut = Half - EdgeRadius * static_cast<float>(step) / static_cast<float>(steps);
        cuts.insert(cuts.end(), {-cut, cut});
    }
    std::ranges::sort(cuts);
    return Cube({cuts, cuts, cuts}, [](Vertex vertex) {
        constexpr Vector3 core = Vector3::One * (Half - EdgeRadius);
        // Clamps to an inner cube and pushes out from there by the radius. The point (0.5, 0.4,
        // 0.4) stays where it is, while the corner (0.5, 0.5, 0.5) moves in to about 0.458 on each
        // axis. Each vertex has a coordinate at 0.5 or -0.5, outside the core, so the direction is
        // never zero.
        const Vector3 nearest = Vector3::Max(-core, Vector3::Min(vertex.position, core));
        const Vector3 normal = (vertex.position - nearest).Normalized();
        return Vertex{nearest + normal * EdgeRadius, normal, vertex.uv};
    });
}

std::unique_ptr<Mesh> Sphere(int sides)
{
    Profile profile;
    // Doubling makes the number of steps even, which puts a row on the equator.
    AddArc(profile, {}, Half, -90, 90, std::max(sides / 4, 2) * 2);
    return Builder().AddSwept(profile, sides).Build();
}

std::unique_ptr<Mesh> Capsule(int sides)
{
    Profile profile;
    const int steps = std::max(sides / 4, 2);
    AddArc(profile, {0, -Half}, Half, -90, 0, steps);
    // The sweep joins the end of the lower arc to the start of this one, and that makes the
    // straight wall. The whole is 2 high.
    AddArc(profile, {0, Half}, Half, 0, 90, steps);
    return Builder().AddSwept(profile, sides).Build();
}

std::unique_ptr<Mesh> Cylinder(int sides)
{
    // Wall and lid are separate sweeps, so the rim has vertices with both normals and stays sharp.
    const Profile wall{{{Half, -Half}, {1, 0}}, {{Half, Half}, {1, 0}}};
    const Profile top{{{Half, Half}, {0, 1}}, {{0, Half}, {0, 1}}};
    return Builder().AddBase(sides).AddSwept(wall, sides).AddSwept(top, sides).Build();
}

std::unique_ptr<Mesh> Cone(int sides)
{
    // A tip has no one normal; the ring below it keeps the facets that this causes small.
    const Vector2 normal = Vector2{1, Half}.Normalized();
    // The middle point lies on the straight line from rim to tip, so it leaves the outline
    // unchanged.
    const Profile wall{{{Half, -Half}, normal}, {{0.1f, 0.3f}, normal}, {{0, Half}, normal}};
    return Builder().AddBase(sides).AddSwept(wall, sides).Build();
}

std::unique_ptr<Mesh> Torus(int sides)
{
    Profile profile;
    // The arc starts on the inner side and passes the bottom first, so the outer half runs upwards
    // and the surface faces out.
    AddArc(profile, {Half - TubeRadius, 0}, TubeRadius, -180, 180, sides >= 24 ? 8 : 4);
    return Builder().AddSwept(profile, sides).Build();
}

std::unique_ptr<Mesh> Wedge()
{
    // The slope rises from the near bottom edge to the far top edge.
    constexpr Vector3 nearLeft{-Half, -Half, -Half}, nearRight{Half, -Half, -Half};
    constexpr Vector3 farLeft{-Half, -Half, Half}, farRight{Half, -Half, Half};
    constexpr Vector3 topLeft{-Half, Half, Half}, topRight{Half, Half, Half};
    return Builder()
        .AddFace({nearLeft, topLeft, topRight, nearRight})
        .AddFace({farLeft, nearLeft, nearRight, farRight})
        .AddFace({farRight, topRight, topLeft, farLeft})
        .AddFace({farLeft, topLeft, nearLeft})
        .AddFace({nearRight, topRight, farRight})
        .Build();
}

std::unique_ptr<Mesh> Quad()
{
    return Builder().AddFace({{-Half, -Half, 0}, {-Half, Half, 0}, {Half, Half, 0}, {Half, -Half, 0}}).Build();
}

void AddTo(AssetLibrary& library)
{
    const auto add = [&](const char* name, AssetLibrary::Factory make) {
        library.AddBuiltIn(typeid(Mesh), name, std::move(make));
    };
    add("box", [] { return Box(); });
    add("wedge", Wedge);
    add("quad", Quad);
    // The repeated 1 gives two neighbouring levels the same shape.
    add("rounded_box", [] { return WithCoarserForms(RoundedBox, {0, 1, 1, 2}); });
    add("sphere", [] { return WithCoarserForms(Sphere, {6, 12, 18, 32}); });
    add("capsule", [] { return WithCoarserForms(Capsule, {5, 8, 12, 24}); });
    add("cylinder", [] { return WithCoarserForms(Cylinder, {6, 10, 16, 32}); });
    add("cone", [] { return WithCoarserForms(Cone, {6, 10, 16, 28}); });
    add("torus", [] { return WithCoarserForms(Torus, {8, 12, 24, 36}); });
}

}  // namespace cw::Primitives
