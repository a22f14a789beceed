#pragma once

#include <string>
#include <string_view>

namespace cw {

/// The name of a shader property or keyword, interned so that comparing two costs nothing. Making one from a text is a
/// look-up: keep those used every frame in a constant.
class PropertyId {
public:
    PropertyId(std::string_view name);
    PropertyId(const char* name) : PropertyId(std::string_view(name)) {}
    PropertyId(const std::string& name) : PropertyId(std::string_view(name)) {}

    const std::string& Name() const { return *name; }
    bool operator==(const PropertyId&) const = default;

private:
    const std::string* name;
};

}  // namespace cw
