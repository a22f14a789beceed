/*
 * Looks up and checks parsed data, and reports a wrong shape as a DataError.
 */
#include "platform/scene/node.h"

#include "platform/scene/log.h"

#include <algorithm>

namespace cw {

const Node* Node::Find(std::string_view name) const
{
    const auto entry = std::ranges::find(children, name, &Node::key);
    // Only a map has named entries; of duplicates, the first is found.
    return IsMap() && entry != children.end() ? &*entry : nullptr;
}

void Node::Add(std::string_view name, Node child)
{
    children.emplace_back(std::move(child)).key = name;
}

const std::string& Node::Scalar() const
{
    if (!IsScalar())
        Fail(IsNull() ? "expected a value" : "expected a single value");
    return text;
}

const std::vector<Node>& Node::Items() const
{
    // Null passes as well, so a field left empty reads as a list without items.
    if (!IsList() && !IsNull())
        Fail("expected a list");
    return children;
}

const std::vector<Node>& Node::Entries() const
{
    if (!IsMap() && !IsNull())
        Fail("expected named fields");
    return children;
}

void Node::Fail(std::string_view problem) const
{
    // Place and key are left out when unknown; in full it reads like "a.yaml:3: speed: expected a
    // value".
    throw DataError(
        Format("{}{}{}", file ? Format("{}:{}: ", *file, line) : "", key.empty() ? "" : key + ": ", problem));
}

}  // namespace cw
