#pragma once

#include "platform/ui/anchor.h"
#include "platform/ui/ui_element.h"

namespace cw {

/// Hands each active child a slot, which then stands in for the parent when the child is anchored or stretched.
class LayoutGroup : public UiElement {
public:
    float spacing = 10;
    Vector2 padding;                 ///< Left and right; top and bottom.
    Anchor align = Anchor::TopLeft;  ///< Where the slots gather when there is room to spare.

    static void Describe(Schema<LayoutGroup>& schema);

protected:
    LayoutGroup() = default;

    /// The upper left corner of a block of slots in `area`. One that is too large starts at the area's own.
    Vector2 BlockCorner(Rect area, Vector2 blockSize) const;
};

/// A column, or a row. A slot is as long as its child; children that stretch along the list share what is left.
class ListLayout final : public LayoutGroup {
public:
    bool horizontal = false;

    static void Describe(Schema<ListLayout>& schema);

private:
    void Arrange(Rect rect, std::span<const Vector2> sizes, std::span<Rect> slots) override;
};

/// Rows of equal cells, as many to a row as fit.
class GridLayout final : public LayoutGroup {
public:
    Vector2 cellSize{100, 100};

    static void Describe(Schema<GridLayout>& schema);

private:
    void Arrange(Rect rect, std::span<const Vector2> sizes, std::span<Rect> slots) override;
};

}  // namespace cw
