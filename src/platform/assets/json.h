#pragma once

#include "platform/scene/schema.h"

/// JSON for described records and any other type that can be a field.
namespace cw::Json {

enum class Style { Compact, Pretty };

/// Safe for untrusted text: throws a DataError when it is malformed or nested unreasonably deep.
Node Parse(std::string_view text);
/// Numbers that are not finite are written as texts, which read back as those numbers.
std::string Print(const Node& node, Style style = Style::Compact);

/// Fields come in the order of their description.
template <class T>
std::string ToJson(T& value, Style style = Style::Compact)
{
    return Print(Codec<T>::Write(value), style);
}

/// Absent fields keep their defaults and unknown ones are passed over. Throws a DataError for anything else amiss.
template <class T>
T FromJson(std::string_view text)
{
    T value{};
    ReadContext plain;
    Codec<T>::Read(Parse(text), value, plain);
    return value;
}

}  // namespace cw::Json
