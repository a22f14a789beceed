/*
 * Turns a tree of nodes into vertices, indices and batches of an overlay. Paint makes a painter
 * for each visible node, lets the node's graphics draw through it and then goes on to the
 * children, which therefore land on top. Each drawing method first calls UseBatch and then
 * AddQuad, which adds to the last batch and so relies on that order.
 */
#include "platform/ui/painter.h"

#include "platform/rendering/overlay.h"
#include "platform/rendering/texture.h"
#include "platform/ui/graphic.h"
#include "platform/ui/text/glyph_atlas.h"
#include "platform/ui/ui_node.h"

namespace cw {
namespace {

/// Room around a box for its smoothed edge, in canvas units.
constexpr float EdgeMargin = 2;
constexpr float InkEdge = 0.5f;
/// Below this the distance field runs out, and a letter would show its quad.
constexpr float LowestThreshold = 0.1f;

/// `part` with each side that it shares with `whole` moved out by `margin`.
Rect GrowOuterSides(Rect part, Rect whole, float margin)
{
    constexpr float tolerance = 0.01f;
    // The tolerance absorbs rounding in computed edges. A side cut by a partial fill differs from
    // the whole box and gets no margin, so the fill ends exactly there.
    const auto growth = [margin](float a, float b) { return std::abs(a - b) < tolerance ? margin : 0; };
    const Vector2 min = part.Min() - Vector2{growth(part.x, whole.x), growth(part.y, whole.y)};
    const Vector2 max = part.Max() + Vector2{growth(part.Max().x, whole.Max().x), growth(part.Max().y, whole.Max().y)};
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void Painter::Paint(const UiNode& node, Overlay& overlay, GlyphAtlas& atlas)
{
    // Returning here skips the children too, so a fully faded node hides everything below it.
    if (node.tint.a <= 0)
        return;
    Painter painter(node, overlay, atlas);
    for (Graphic* graphic : node.Graphics())
        graphic->Paint(painter, node.rect);
    for (const UiNode& child : node.Children())
        Paint(child, overlay, atlas);
}

void Painter::DrawBox(const RoundedBox& box, Rect part, Color color)
{
    if (color.a <= 0 || part.width <= 0 || part.height <= 0)
        return;
    UseBatch(nullptr, false);
    AddQuad(GrowOuterSides(part, box.rect, EdgeMargin + box.blur), {},
            {.color = color,
             .shapePoint = -box.rect.Center(),
             .halfSize = box.rect.Size() / 2,
             .radius = box.radius,
             .border = box.border,
             .softness = box.blur});
}

void Painter::DrawTexture(Texture& texture, Rect rect, Rect uv, Color color)
{
    UseBatch(texture, false);
    AddQuad(rect, uv, {.color = color});
}

void Painter::DrawGlyph(const Glyph& glyph, Vector2 pen, float fontSize, float swell, Color color)
{
    UseBatch(atlas.GetTexture(), true);
    const Vector2 corner = pen + glyph.box.Min() * fontSize;
    // A greater swell lowers the threshold and thickens the letter: no swell gives 0.5, half of
    // Spread gives 0.25, and a full Spread would give 0 but is held at 0.1.
    AddQuad({corner.x, corner.y, glyph.box.width * fontSize, glyph.box.height * fontSize}, glyph.uv,
            {.color = color, .threshold = std::max(InkEdge * (1 - swell / GlyphAtlas::Spread), LowestThreshold)});
}

void Painter::UseBatch(Ref<Texture> texture, bool distanceField)
{
    std::vector<OverlayBatch>& batches = overlay.batches;
    // Only the last batch can be extended, since reusing an earlier one would change the drawing
    // order. A new batch starts at the present end of the indices.
    if (batches.empty() || batches.back().texture != texture || batches.back().clip != node.clip)
        batches.push_back({texture, distanceField, node.clip, static_cast<int>(overlay.indices.size())});
}

void Painter::AddQuad(Rect rect, Rect uv, OverlayVertex style)
{
    static constexpr std::array<Vector2, 4> corners{{{0, 0}, {0, 1}, {1, 1}, {1, 0}}};
    static constexpr std::array<std::uint32_t, 6> triangles{0, 1, 2, 0, 2, 3};

    // The indices must be written before the vertices, because they count from the number of
    // vertices present before this quad. With 8 there already, they are 8, 9, 10, 8, 10, 11.
    for (const std::uint32_t corner : triangles)
        overlay.indices.push_back(static_cast<std::uint32_t>(overlay.vertices.size()) + corner);
    overlay.batches.back().indexCount += static_cast<int>(triangles.size());

    style.color = style.color * node.tint;
    for (const Vector2 corner : corners) {
        const Vector2 point = rect.Min() + Vector2::Scale(rect.Size(), corner);
        OverlayVertex& vertex = overlay.vertices.emplace_back(style);
        vertex.position = node.toSurface.Map(point);
        vertex.uv = uv.Min() + Vector2::Scale(uv.Size(), corner);
        // Uses the point before it is mapped to the surface, so the shape is measured in the same
        // units as its radius and border, even on a node that is turned or scaled.
        vertex.shapePoint += point;
    }
}

}  // namespace cw
