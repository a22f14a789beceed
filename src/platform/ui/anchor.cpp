/*
 * Pairs each anchor with its name in text. AnchorPoint relies on the order of the enum itself:
 * BottomRight is 8, so column 2, row 2 and the point (1, 0).
 */
#include "platform/ui/anchor.h"

#include "platform/scene/schema.h"

namespace cw {

EnumDescription DescribeEnum(Anchor)
{
    using enum Anchor;
    return {"Anchor",
            {{TopLeft, "TopLeft"},
             {Top, "Top"},
             {TopRight, "TopRight"},
             {Left, "Left"},
             {Center, "Center"},
             {Right, "Right"},
             {BottomLeft, "BottomLeft"},
             {Bottom, "Bottom"},
             {BottomRight, "BottomRight"}}};
}

}  // namespace cw
