#pragma once

#include "platform/scene/component.h"

#include <span>

namespace cw {

/// Shows the first `count` objects of a row and hides the rest. Gaps in the row are passed over.
inline void ShowFirst(std::span<const Ref<GameObject>> row, int count)
{
    for (int i = 0; i < std::ssize(row); ++i)
        SetActive(row[i], i < count);
}

}  // namespace cw
