#pragma once

#include "platform/rendering/renderer.h"

namespace cw {

/// Draws a ribbon through some points, always turned towards the camera. Its colours show with an unlit material,
/// such as the palette's "line".
class LineRenderer final : public Renderer {
public:
    std::vector<Vector3> positions{Vector3::Zero, Vector3::Forward};
    bool useWorldSpace = true;
    float startWidth = 0.05f;  ///< Metres.
    float endWidth = 0.05f;
    Color startColor = Color::White;
    Color endColor = Color::White;

    LineRenderer();
    ~LineRenderer() override;
    static void Describe(Schema<LineRenderer>& schema);

    /// Throws for an index that `positions` does not have.
    void SetPosition(int index, Vector3 position) { positions.at(index) = position; }

    Bounds LocalBounds() const override;
    Matrix4x4 BoundsToWorld() const override;
    Geometry GeometryFor(Vector3 viewer) override;

private:
    std::unique_ptr<Mesh> ribbon;
};

}  // namespace cw
