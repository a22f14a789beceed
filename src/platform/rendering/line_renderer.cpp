/*
 * Builds a ribbon mesh that faces the viewer. Each point becomes two vertices, one on either side
 * of the line, and neighbouring pairs are joined by two triangles. The mesh is kept and
 * overwritten by each GeometryFor call, so its contents suit only the latest viewer.
 */
#include "platform/rendering/line_renderer.h"

#include "platform/rendering/mesh.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

// Point i owns vertices 2i and 2i + 1. Two points give 0, 2, 3 and 0, 3, 1; a third adds 2, 4, 5
// and 2, 5, 3.
std::vector<int> RibbonTriangles(int pointCount)
{
    std::vector<int> indices;
    for (int left = 0; left < (pointCount - 1) * 2; left += 2)
        indices.insert(indices.end(), {left, left + 2, left + 3, left, left + 3, left + 1});
    return indices;
}

}  // namespace

LineRenderer::LineRenderer()
{
    castShadows = false;
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::Describe(Schema<LineRenderer>& schema)
{
    schema.Field("positions", &LineRenderer::positions);
    schema.Field("useWorldSpace", &LineRenderer::useWorldSpace);
    schema.Field("startWidth", &LineRenderer::startWidth);
    schema.Field("endWidth", &LineRenderer::endWidth);
    schema.Field("startColor", &LineRenderer::startColor);
    schema.Field("endColor", &LineRenderer::endColor);
}

Bounds LineRenderer::LocalBounds() const
{
    // Starts at the first point and not at the origin, which would stretch the bounds of a distant
    // line.
    Bounds bounds{positions.empty() ? Vector3::Zero : positions.front()};
    for (const Vector3 position : positions)
        bounds.Encapsulate(position);
    // The ribbon can turn any way, so half of its greater width is added along every axis.
    bounds.extents += Vector3::One * (std::max(startWidth, endWidth) / 2);
    return bounds;
}

Matrix4x4 LineRenderer::BoundsToWorld() const
{
    return useWorldSpace ? Matrix4x4{} : transform->LocalToWorld();
}

Renderer::Geometry LineRenderer::GeometryFor(Vector3 viewer)
{
    const int count = static_cast<int>(positions.size());
    // A single point has no direction, and would make `along` divide by zero.
    if (count < 2)
        return {};

    const Matrix4x4 toWorld = BoundsToWorld();
    // Clamping lets the ends ask for a neighbour they lack: point 0 then takes its direction from
    // points 0 and 1, an inner point from those on both sides.
    const auto pointAt = [&](int i) { return toWorld.MultiplyPoint(positions[std::clamp(i, 0, count - 1)]); };
    std::vector<Vector3> vertices, normals;
    std::vector<Color> colors;
    for (int i = 0; i < count; ++i) {
        const float along = static_cast<float>(i) / static_cast<float>(count - 1);
        const Vector3 toViewer = (viewer - pointAt(i)).Normalized();
        const Vector3 right = Vector3::Cross(toViewer, pointAt(i + 1) - pointAt(i - 1)).Normalized();
        // Widths are full widths: going from 0.1 to 0.3 over three points, the middle one is 0.2
        // wide and reaches 0.1 to each side.
        const Vector3 halfWidth = right * (Mathf::Lerp(startWidth, endWidth, along) / 2);
        vertices.insert(vertices.end(), {pointAt(i) - halfWidth, pointAt(i) + halfWidth});
        normals.insert(normals.end(), 2, toViewer);
        colors.insert(colors.end(), 2, Color::Lerp(startColor, endColor, along));
    }

    if (!ribbon)
        ribbon = std::make_unique<Mesh>();
    ribbon->SetVertices(std::move(vertices));
    ribbon->SetNormals(std::move(normals));
    ribbon->SetColors(std::move(colors));
    if (ribbon->Triangles(0).empty())
        ribbon->SetTriangles(RibbonTriangles(count));
    return {.mesh = ribbon.get()};
}

}  // namespace cw
