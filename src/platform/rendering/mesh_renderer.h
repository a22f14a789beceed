#pragma once

#include "platform/rendering/renderer.h"

namespace cw {

/// Draws a mesh at its transform. Content can add one by writing `mesh:` and `material:` on an object.
class MeshRenderer final : public Renderer {
public:
    Ref<Mesh> mesh;

    static void Describe(Schema<MeshRenderer>& schema);

    Bounds LocalBounds() const override;
    Geometry GeometryFor(Vector3 viewer) override;
};

}  // namespace cw
