/*
 * Keeps one copy of each distinct text in a set whose nodes never move, so equal texts share one
 * address and ids compare by pointer.
 */
#include "platform/rendering/property_id.h"

#include <set>

namespace cw {

PropertyId::PropertyId(std::string_view text)
{
    static std::set<std::string, std::less<>> names;
    const auto known = names.find(text);
    name = &*(known != names.end() ? known : names.emplace(text).first);
}

}  // namespace cw
