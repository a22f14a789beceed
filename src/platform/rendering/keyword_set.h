#pragma once

#include "platform/rendering/property_id.h"

#include <vector>

namespace cw {

/// The keywords that are switched on for a shader. Each is a #define, so each set is a variant compiled on first use.
class KeywordSet {
public:
    void Set(PropertyId keyword, bool on);
    bool Contains(PropertyId keyword) const;
    /// In alphabetical order.
    const std::vector<PropertyId>& All() const { return keywords; }

    bool operator==(const KeywordSet&) const = default;

private:
    std::vector<PropertyId> keywords;
};

}  // namespace cw
