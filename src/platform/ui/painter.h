#pragma once

#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/ref.h"

namespace cw {

class GlyphAtlas;
class Texture;
class UiNode;
struct Glyph;
struct Overlay;
struct OverlayVertex;

struct RoundedBox {
    Rect rect;
    float radius = 0;
    float border = 0;  ///< Above 0, only a rim this wide.
    float blur = 0;
};

/// Turns graphics into an overlay's triangles. Graphics draw in their own coordinates; the painter applies the
/// placement, tint and clipping of their node.
class Painter {
public:
    /// Appends the node's graphics and its descendants' to the overlay.
    static void Paint(const UiNode& node, Overlay& overlay, GlyphAtlas& atlas);

    /// Draws what lies of the box within `part`.
    void DrawBox(const RoundedBox& box, Rect part, Color color);
    void DrawTexture(Texture& texture, Rect rect, Rect uv, Color color);
    /// `swell` thickens the letter on all sides, in ems.
    void DrawGlyph(const Glyph& glyph, Vector2 pen, float fontSize, float swell, Color color);
    GlyphAtlas& Atlas() const { return atlas; }

private:
    Painter(const UiNode& node, Overlay& overlay, GlyphAtlas& atlas) : node(node), overlay(overlay), atlas(atlas) {}

    void UseBatch(Ref<Texture> texture, bool distanceField);
    /// `style.shapePoint` is where the graphic's origin lies from the centre of the shape.
    void AddQuad(Rect rect, Rect uv, OverlayVertex style);

    const UiNode& node;
    Overlay& overlay;
    GlyphAtlas& atlas;
};

}  // namespace cw
