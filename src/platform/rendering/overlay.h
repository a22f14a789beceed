#pragma once

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/ref.h"

#include <optional>
#include <vector>

namespace cw {

class Texture;

/// Lengths are in the units of the overlay.
struct OverlayVertex {
    Vector2 position;
    Vector2 uv;
    Color color = Color::White;

    /// The triangle is cut, with a smooth edge, to a rounded rectangle: where this vertex is from its centre, and half
    /// its size. A half size of zero cuts nothing. Let the triangles reach a pixel beyond the edge.
    Vector2 shapePoint;
    Vector2 halfSize;
    float radius = 0;
    float border = 0;    ///< Above 0, only a rim this wide is kept.
    float softness = 0;  ///< Width of the edge's blur, for drop shadows.

    float threshold = 0.5f;  ///< In a distance-field batch, the value at the edge. Lower is bolder.
};

/// A run of an overlay's indices, drawn in one call.
struct OverlayBatch {
    Ref<Texture> texture;        ///< Null for plain colour.
    bool distanceField = false;  ///< The texture's alpha is a distance that rises towards the inside.
    std::optional<Rect> clip;
    int firstIndex = 0;
    int indexCount = 0;
};

/// Flat, blended triangles drawn in the order given and visible from both sides: what a canvas looks like.
struct Overlay {
    enum class Space {
        Screen,  ///< In pixels from the lower left corner, over everything, after the cameras' effects.
        World,   ///< Among the transparent objects of each camera that sees `layer`, hidden by what is in front.
    };

    Space space = Space::Screen;
    Matrix4x4 localToWorld;  ///< World space only.
    int layer = 0;           ///< World space only.
    std::vector<OverlayVertex> vertices;
    std::vector<uint32_t> indices;
    std::vector<OverlayBatch> batches;
};

/// Supplies overlays; see Graphics::AddOverlaySource. It is asked only for frames that are really drawn.
class OverlaySource {
public:
    /// Appends overlays that stay valid until the frame is drawn. Those on the screen go back to front.
    virtual void CollectOverlays(std::vector<const Overlay*>& overlays) = 0;

protected:
    ~OverlaySource() = default;
};

}  // namespace cw
