#pragma once

#include "platform/math/vector.h"

namespace cw {

struct EnumDescription;

/// One of the nine points of a rectangle that something is lined up with.
enum class Anchor { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

EnumDescription DescribeEnum(Anchor);

/// The anchor as fractions of a rectangle, from its lower left corner.
constexpr Vector2 AnchorPoint(Anchor anchor)
{
    const int column = static_cast<int>(anchor) % 3;
    const int row = static_cast<int>(anchor) / 3;
    return {static_cast<float>(column) / 2, 1 - static_cast<float>(row) / 2};
}

}  // namespace cw
