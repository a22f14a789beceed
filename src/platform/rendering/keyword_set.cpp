/*
 * Keeps keywords unique and sorted by name, so that sets with the same keywords compare equal in
 * whatever order they were switched on.
 */
#include "platform/rendering/keyword_set.h"

#include <algorithm>

namespace cw {

void KeywordSet::Set(PropertyId keyword, bool on)
{
    if (!on)
        std::erase(keywords, keyword);
    else if (!Contains(keyword))
        keywords.insert(std::ranges::lower_bound(keywords, keyword.Name(), {}, &PropertyId::Name), keyword);
}

bool KeywordSet::Contains(PropertyId keyword) const
{
    return std::ranges::find(keywords, keyword) != keywords.end();
}

}  // namespace cw
