/*
 * Divides a parent's rectangle into slots for its children. Each Arrange insets the rectangle by
 * the padding, works out the size of the whole block, asks BlockCorner where it starts and then
 * places the slots from the upper left. Rectangles have their origin at the lower left with y
 * pointing up, so going down the list or grid subtracts from y.
 */
#include "platform/ui/layout_groups.h"

#include "platform/scene/schema.h"

namespace cw {

void LayoutGroup::Describe(Schema<LayoutGroup>& schema)
{
    schema.Field("spacing", &LayoutGroup::spacing);
    schema.Field("padding", &LayoutGroup::padding);
    schema.Field("align", &LayoutGroup::align);
}

Vector2 LayoutGroup::BlockCorner(Rect area, Vector2 blockSize) const
{
    const Vector2 anchor = AnchorPoint(align);
    // Only spare room is shared out by the anchor. With Center, a block 100 high in an area 300
    // high starts 200 * 0.5 = 100 below the top.
    return {area.x + std::max(area.width - blockSize.x, 0.0f) * anchor.x,
            area.Max().y - std::max(area.height - blockSize.y, 0.0f) * (1 - anchor.y)};
}

void ListLayout::Describe(Schema<ListLayout>& schema)
{
    schema.Field("horizontal", &ListLayout::horizontal);
    schema.Shorthand("list");
}

void ListLayout::Arrange(Rect rect, std::span<const Vector2> sizes, std::span<Rect> slots)
{
    const Rect area = Inset(rect, padding);
    const auto along = [this](Vector2 size) { return horizontal ? size.x : size.y; };

    // Starting one spacing below zero leaves no gap after the last slot. Lengths of 100, 0 and 0
    // with spacing 10 take 120; in an area of 300, the two stretching slots then share 180 and get
    // 90 each.
    float taken = -spacing;
    int stretching = 0;
    for (const Vector2 size : sizes) {
        taken += std::max(along(size), 0.0f) + spacing;
        stretching += along(size) <= 0;
    }
    const float spare = std::max(along(area.Size()) - taken, 0.0f);
    const float share = stretching > 0 ? spare / static_cast<float>(stretching) : 0;
    const float total = stretching > 0 ? taken + spare : taken;

    Vector2 corner = BlockCorner(area, horizontal ? Vector2{total, area.height} : Vector2{area.width, total});
    for (std::size_t i = 0; i < slots.size(); ++i) {
        const float length = along(sizes[i]) > 0 ? along(sizes[i]) : share;
        slots[i] = horizontal ? Rect{corner.x, area.y, length, area.height}
                              : Rect{area.x, corner.y - length, area.width, length};
        // Both coordinates move, but a row reads only x and a column only y.
        corner += Vector2{1, -1} * (length + spacing);
    }
}

void GridLayout::Describe(Schema<GridLayout>& schema)
{
    schema.Field("cellSize", &GridLayout::cellSize);
    schema.Shorthand("grid");
}

void GridLayout::Arrange(Rect rect, std::span<const Vector2>, std::span<Rect> slots)
{
    const Rect area = Inset(rect, padding);
    const Vector2 gap{spacing, spacing};
    const Vector2 pitch = cellSize + gap;
    const int count = static_cast<int>(slots.size());
    // The last column needs no gap, hence the added spacing: at width 320 with cells of 100 and
    // spacing 10, 330 / 110 gives 3 columns, where 320 / 110 would give 2. The upper bound keeps
    // unused columns out of the aligned block, and the lower one prevents a division by zero
    // below.
    const int columns = Mathf::ClampInt(Mathf::FloorToInt((area.width + spacing) / pitch.x), 1, std::max(count, 1));
    // Rounds up, so 7 cells in 3 columns make 3 rows.
    const int rows = (count + columns - 1) / columns;
    const auto extent = [pitch](int across, int down) {
        return Vector2{pitch.x * static_cast<float>(across), pitch.y * static_cast<float>(down)};
    };

    const Vector2 corner = BlockCorner(area, extent(columns, rows) - gap);
    for (int i = 0; i < count; ++i) {
        const Vector2 offset = extent(i % columns, i / columns);
        slots[i] = {corner.x + offset.x, corner.y - offset.y - cellSize.y, cellSize.x, cellSize.y};
    }
}

}  // namespace cw
