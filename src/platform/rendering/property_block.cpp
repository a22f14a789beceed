/*
 * Overwrites the value already stored under an id or appends a new entry, so an id occurs at most
 * once and Find can stop at its first match.
 */
#include "platform/rendering/property_block.h"

namespace cw {

void PropertyBlock::Set(PropertyId id, Value value)
{
    const auto entry = std::ranges::find(entries, id, &Entry::id);
    if (entry != entries.end())
        entry->value = value;
    else
        entries.push_back({id, value});
}

}  // namespace cw
