/*
 * Builds a tube mesh around the spline of the SplineContainer on the same object. Rebuild clears
 * the mesh, picks a number of segments from the spline's length, fills in rings of vertices and
 * the triangles between them, then hands the mesh to the object's renderer and collider, where it
 * has them. The spline is taken untransformed, so the vertices are in the object's own space. The
 * vertex and triangle functions must agree on rings of sides + 1 vertices.
 */
#include "platform/splines/spline_extrude.h"

#include "platform/physics/mesh_collider.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/scene/schema.h"
#include "platform/splines/spline_container.h"

namespace cw {
namespace {

// A float, so that std::min can compare it with what std::ceil returns.
constexpr float MaxSegments = 2000;

/// Each ring repeats its first vertex, for the texture's seam.
void SetTubeVertices(Mesh& mesh, const Spline& spline, float radius, int sides, int segments)
{
    std::vector<Vector3> positions, normals;
    std::vector<Vector4> tangents;
    std::vector<Vector2> coordinates;
    // Only the starting frame comes from LookRotation; later rings turn the frame of the ring
    // before.
    Quaternion frame = Quaternion::LookRotation(spline.EvaluateDirection(0));
    // Both ends get a ring: 10 segments and 8 sides make 11 rings of 9 vertices, 99 in all. At
    // least one segment is needed for the division.
    for (int ring = 0; ring <= segments; ++ring) {
        const float fraction = static_cast<float>(ring) / static_cast<float>(segments);
        const Vector3 centre = spline.EvaluatePosition(fraction);
        // Turning each ring as little as possible keeps the tube from twisting, even where it runs straight up.
        frame = Quaternion::FromToRotation(frame * Vector3::Forward, spline.EvaluateDirection(fraction)) * frame;
        for (int side = 0; side <= sides; ++side) {
            const float turn = static_cast<float>(side) / static_cast<float>(sides);
            const Quaternion spoke = frame * Quaternion::AngleAxis(turn * 360, Vector3::Forward);
            const Vector3 normal = spoke * Vector3::Up, tangent = spoke * Vector3::Left;
            positions.push_back(centre + normal * radius);
            normals.push_back(normal);
            tangents.push_back({tangent.x, tangent.y, tangent.z, 1});
            // The first coordinate runs from 0 to 1 around the ring; the second is the length so
            // far, so a longer tube repeats the texture instead of stretching it.
            coordinates.push_back({turn, fraction * spline.Length()});
        }
    }
    mesh.SetVertices(std::move(positions));
    mesh.SetNormals(std::move(normals));
    mesh.SetTangents(std::move(tangents));
    mesh.SetUVs(0, coordinates);
}

std::vector<int> TubeTriangles(int sides, int segments)
{
    std::vector<int> indices;
    for (int segment = 0; segment < segments; ++segment) {
        for (int side = 0; side < sides; ++side) {
            // With 3 sides a ring has 4 vertices. Segment 1, side 2 gives here = 6 and ahead = 10,
            // so the triangles are 6, 7, 10 and 10, 7, 11, wound the same way.
            const int here = segment * (sides + 1) + side, ahead = here + sides + 1;
            indices.insert(indices.end(), {here, here + 1, ahead, ahead, here + 1, ahead + 1});
        }
    }
    return indices;
}

}  // namespace

SplineExtrude::SplineExtrude() : mesh(std::make_unique<Mesh>())
{
    mesh->SetName("extruded spline");
}

// Defined here, where Mesh is a complete type, as deleting it requires.
SplineExtrude::~SplineExtrude() = default;

void SplineExtrude::Describe(Schema<SplineExtrude>& schema)
{
    schema.Field("radius", &SplineExtrude::radius);
    schema.Field("sides", &SplineExtrude::sides);
    schema.Field("segmentsPerMetre", &SplineExtrude::segmentsPerMetre);
    schema.Action("Rebuild", &SplineExtrude::Rebuild);
    schema.Check([](const SplineExtrude& extrude) -> std::string {
        // Written as what must hold, so a NaN radius or density is refused too.
        const bool sound = extrude.radius > 0 && extrude.sides >= 3 && extrude.segmentsPerMetre > 0;
        return sound ? "" : "a tube needs three sides or more, and a radius and segmentsPerMetre above 0";
    });
}

void SplineExtrude::Rebuild()
{
    // Comes before the test, so without a container or a length the mesh ends up empty instead of
    // keeping the previous tube.
    mesh->Clear();
    if (const auto container = GetComponent<SplineContainer>(); container && container->spline.Length() > 0) {
        const Spline& spline = container->spline;
        // Rounded up, so a short spline still gets one segment: 10.2 long at 4 per metre is 40.8,
        // hence 41.
        const int segments = static_cast<int>(std::min(std::ceil(spline.Length() * segmentsPerMetre), MaxSegments));
        SetTubeVertices(*mesh, spline, radius, sides, segments);
        mesh->SetTriangles(TubeTriangles(sides, segments));
    }
    // Both receive a pointer to the mesh that this component owns, after it has been filled.
    if (const auto renderer = GetComponent<MeshRenderer>())
        renderer->mesh = mesh.get();
    if (const auto collider = GetComponent<MeshCollider>())
        collider->SetSharedMesh(mesh.get());
}

}  // namespace cw
