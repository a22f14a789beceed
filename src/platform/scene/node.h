#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace cw {

/// Data that cannot be used: a faulty content file or JSON text. The message says where, as far as that is known.
class DataError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value read from content or JSON, or on its way there, before it has a type.
struct Node {
    /// A Literal is a number, a truth value or a bare word; a Text is written in quotes.
    enum class Kind { Null, Literal, Text, List, Map };

    Kind kind = Kind::Null;
    int line = 0;                       ///< From 1; 0 when unknown.
    const std::string* file = nullptr;  ///< Owned by the content index.
    std::string key;                    ///< Its name in the map above it. List entries carry their list's.
    std::string text;
    std::vector<Node> children;

    bool IsNull() const { return kind == Kind::Null; }
    bool IsScalar() const { return kind == Kind::Literal || kind == Kind::Text; }
    bool IsList() const { return kind == Kind::List; }
    bool IsMap() const { return kind == Kind::Map; }

    /// The entry of a map; null when it is absent or this is no map.
    const Node* Find(std::string_view name) const;
    void Add(std::string_view name, Node child);

    /// These throw a DataError when the node is of another kind. A null node counts as an empty list or map.
    const std::string& Scalar() const;
    const std::vector<Node>& Items() const;
    const std::vector<Node>& Entries() const;
    /// Throws a DataError that names the file, the line and the field.
    [[noreturn]] void Fail(std::string_view problem) const;
};

}  // namespace cw
