/*
 * Converts between JSON text and the node tree. Parsing turns the library's events into nodes: an
 * opening bracket pushes a node onto a stack, values join the node on top, and a closing bracket
 * moves the finished node into its parent. Numbers and booleans stay as literal text, so nothing
 * here converts them to a numeric type. Printing walks the tree recursively and writes those
 * literals back unquoted.
 */
#include "platform/assets/json.h"

#include "platform/scene/log.h"

#include <nlohmann/json.hpp>

namespace cw::Json {
namespace {

/// Builds nodes straight from the parser's events. Numbers keep their digits, so that they are rounded only once.
class NodeBuilder final : public nlohmann::json_sax<nlohmann::ordered_json> {
public:
    Node root;

    bool null() override { return Add({}); }
    bool boolean(bool value) override { return AddLiteral(value ? "true" : "false"); }
    // Working from the value is enough here, because an integer has no spelling to lose beyond the
    // sign of zero.
    bool number_integer(std::int64_t value) override
    {
        // Only numbers written with a minus sign come here, so a zero is a negative one.
        return AddLiteral(value == 0 ? "-0" : std::to_string(value));
    }
    bool number_unsigned(std::uint64_t value) override { return AddLiteral(std::to_string(value)); }
    // Takes the source digits and ignores the converted double, so 1.10 stays "1.10". A mark
    // swapped to "0,5" is turned back into "0.5".
    bool number_float(double, const std::string& digits) override
    {
        // The parser swaps in the decimal mark of the current locale.
        std::string neutral = digits;
        std::ranges::replace(neutral, ',', '.');
        return AddLiteral(std::move(neutral));
    }
    bool string(std::string& text) override { return Add({.kind = Node::Kind::Text, .text = std::move(text)}); }
    bool binary(binary_t&) override { return false; }
    // The name arrives before its value, so it waits in nextKey until Add or Open takes it.
    bool key(std::string& name) override
    {
        nextKey = std::move(name);
        return true;
    }
    bool start_object(std::size_t) override { return Open(Node::Kind::Map); }
    bool start_array(std::size_t) override { return Open(Node::Kind::List); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }
    // Throwing from here is how malformed text reaches the caller of Parse.
    bool parse_error(std::size_t position, const std::string&, const nlohmann::json::exception&) override
    {
        throw DataError(Format("malformed JSON at byte {}", position));
    }

private:
    static constexpr std::size_t MaxDepth = 64;

    // Exchanging nextKey for an empty string matters: without it, a list item could inherit the
    // name of an earlier value. With no container open, the node is the root. Returning true tells
    // the parser to go on.
    bool Add(Node node)
    {
        node.key = std::exchange(nextKey, {});
        (open.empty() ? root : open.back().children.emplace_back()) = std::move(node);
        return true;
    }
    bool AddLiteral(std::string text) { return Add({.kind = Node::Kind::Literal, .text = std::move(text)}); }
    bool Open(Node::Kind kind)
    {
        // Sixty-four containers may be open at once; the sixty-fifth bracket throws. The limit
        // also bounds the recursion of later walks over the tree, such as PutNode.
        if (open.size() == MaxDepth)
            throw DataError("JSON nested too deeply");
        open.push_back({.kind = kind, .key = std::exchange(nextKey, {})});
        return true;
    }
    bool Close()
    {
        // The node has to leave the stack before Add runs, so that Add sees its parent on top. Its
        // own key goes back through nextKey because Add overwrites the key of whatever it is
        // given.
        Node finished = std::move(open.back());
        open.pop_back();
        nextKey = std::move(finished.key);
        return Add(std::move(finished));
    }

    std::vector<Node> open;
    std::string nextKey;
};

/// Gathers its output in a small buffer: a save is hundreds of thousands of pieces, too many to append one by one.
class Printer {
public:
    explicit Printer(Style style) : pretty(style == Style::Pretty) {}

    // The last flush is needed because Put empties the buffer only when it is full. The result is
    // moved out, so a Printer serves for one call.
    std::string Print(const Node& root)
    {
        PutNode(root, 0);
        Flush();
        return std::move(out);
    }

private:
    void Flush() { out.append(buffer.data(), std::exchange(used, 0)); }

    void Put(char c)
    {
        // Flushing before the write keeps `used` a valid index: it may reach 4096, but is then
        // reset before it is used.
        if (used == buffer.size())
            Flush();
        buffer[used++] = c;
    }

    void Put(std::string_view text)
    {
        for (const char c : text)
            Put(c);
    }

    void PutText(const std::string& text)
    {
        // Printable ASCII takes the short path below, where only quotes and backslashes need
        // escaping. Control characters and anything beyond ASCII go to the library, which adds the
        // quotes itself.
        if (!std::ranges::all_of(text, [](unsigned char c) { return c >= ' ' && c <= '~'; })) {
            // Bytes that are not UTF-8 are replaced: as they are, they would make the whole text unreadable.
            return Put(nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace));
        }
        Put('"');
        for (const char c : text) {
            if (c == '"' || c == '\\')
                Put('\\');
            Put(c);
        }
        Put('"');
    }

    void PutNewLine(int depth)
    {
        if (!pretty)
            return;
        Put('\n');
        for (int space = 0; space < 2 * depth; ++space)
            Put(' ');
    }

    void PutNode(const Node& node, int depth)
    {
        if (node.kind == Node::Kind::Text)
            return PutText(node.text);
        // Literals go out exactly as stored, which is why text nodes have to be handled before
        // this point.
        if (!node.IsList() && !node.IsMap())
            return Put(node.IsNull() ? std::string_view("null") : node.text);

        Put(node.IsMap() ? '{' : '[');
        for (const Node& child : node.children) {
            if (&child != &node.children.front())
                Put(',');
            PutNewLine(depth + 1);
            if (node.IsMap()) {
                PutText(child.key);
                Put(pretty ? ": " : ":");
            }
            PutNode(child, depth + 1);
        }
        // An empty container gets no line break, so it prints as {} or [] even in the pretty
        // style.
        if (!node.children.empty())
            PutNewLine(depth);
        Put(node.IsMap() ? '}' : ']');
    }

    bool pretty;
    std::array<char, 4096> buffer;
    std::size_t used = 0;
    std::string out;
};

}  // namespace

Node Parse(std::string_view text)
{
    NodeBuilder builder;
    nlohmann::ordered_json::sax_parse(text, &builder);
    return std::move(builder.root);
}

std::string Print(const Node& node, Style style)
{
    return Printer(style).Print(node);
}

}  // namespace cw::Json
