/*
 * Turns the built-in field types into Nodes and back. BuiltInCodec's Read and Write pick a
 * ReadValue or WriteValue overload by type; vectors and other small tuples share one pair of
 * these, driven by the tables from MembersOf, and nested values go round again. The macro lines
 * near the end instantiate the codecs, and the functions after them read enumerations and event
 * wiring. Bad input ends in Node::Fail, which the code counts on not to return.
 */
#include "platform/scene/codecs.h"

#include "platform/scene/log.h"

#include <charconv>

namespace cw {
namespace {

// Succeeds if the whole text is one number: "12px", " 12" and "+12" fail. So does a number outside
// the range of T, which leaves value as it was. base is left out for decimal and is 16 for
// colours.
template <class T>
bool Parse(std::string_view text, T& value, auto... base)
{
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base...);
    return error == std::errc() && end == text.data() + text.size();
}

// Reading

template <class T>
requires std::is_arithmetic_v<T>
void ReadValue(const Node& node, T& value, ReadContext& context)
{
    // A char is read as a number like the other integers: "65" gives the character with that code,
    // and "A" fails.
    if (!Parse(node.Scalar(), value))
        node.Fail(
            Format("expected {}, not \"{}\"", std::integral<T> ? "a whole number in range" : "a number", node.text));
    // from_chars accepts "nan", so a NaN gets this far. Outside a strict context it passes, so one
    // that WriteValue wrote can be read back.
    if (context.IsStrict() && std::isnan(static_cast<double>(value)))
        node.Fail("expected a number");
}

void ReadValue(const Node& node, bool& value, ReadContext&)
{
    if (node.Scalar() != "true" && node.text != "false")
        node.Fail(Format("expected true or false, not \"{}\"", node.text));
    value = node.text == "true";
}

void ReadValue(const Node& node, std::string& value, ReadContext& context)
{
    // In content, a blank is more likely an unquoted # than an empty text.
    value = node.IsNull() && !context.IsStrict() ? "" : node.Scalar();
}

/// The members of a small tuple such as a vector, with their names.
template <class T, std::size_t Count>
struct Members {
    std::array<const char*, Count> names;
    std::array<T*, Count> values;
    std::size_t required = Count;  ///< How many a list must give.
};

// The table points into v, so it must not outlive it. The order of the names is the order of
// values in a list; the names themselves are the keys of a map.
auto MembersOf(Vector2& v)
{
    return Members<float, 2>{{"x", "y"}, {&v.x, &v.y}};
}
auto MembersOf(Vector3& v)
{
    return Members<float, 3>{{"x", "y", "z"}, {&v.x, &v.y, &v.z}};
}
auto MembersOf(Vector4& v)
{
    return Members<float, 4>{{"x", "y", "z", "w"}, {&v.x, &v.y, &v.z, &v.w}};
}
auto MembersOf(Vector2Int& v)
{
    return Members<int, 2>{{"x", "y"}, {&v.x, &v.y}};
}
auto MembersOf(Vector3Int& v)
{
    return Members<int, 3>{{"x", "y", "z"}, {&v.x, &v.y, &v.z}};
}
auto MembersOf(Quaternion& q)
{
    return Members<float, 4>{{"x", "y", "z", "w"}, {&q.x, &q.y, &q.z, &q.w}};
}
auto MembersOf(Color& c)
{
    // With 3 required, the list [1, 0, 0] is enough, and alpha keeps the default of a new Color.
    return Members<float, 4>{{"r", "g", "b", "a"}, {&c.r, &c.g, &c.b, &c.a}, 3};
}
auto MembersOf(Rect& r)
{
    return Members<float, 4>{{"x", "y", "width", "height"}, {&r.x, &r.y, &r.width, &r.height}};
}
auto MembersOf(Bounds& b)
{
    return Members<Vector3, 2>{{"center", "extents"}, {&b.center, &b.extents}};
}
auto MembersOf(Keyframe& k)
{
    // Time and value are enough: [0, 1] leaves both tangents at their defaults.
    return Members<float, 4>{
        {"time", "value", "inTangent", "outTangent"}, {&k.time, &k.value, &k.inTangent, &k.outTangent}, 2};
}

// Holds for the types with a MembersOf overload above, and so selects the shared ReadValue and
// WriteValue for them.
template <class T>
concept Tuple = requires(T& value)
{
    MembersOf(value);
};

// Takes a list by position and a map by name. A map may give some of the members, and the others
// keep what they had: y: 2 read onto (1, 1, 1) gives (1, 2, 1).
template <class T, std::size_t Count>
void ReadMembers(const Node& node, const Members<T, Count>& members, ReadContext& context)
{
    const std::size_t given = node.children.size();
    if (node.IsList() && given >= members.required && given <= Count) {
        for (std::size_t i = 0; i < given; ++i)
            Codec<T>::Read(node.children[i], *members.values[i], context);
        return;
    }
    // A list of the wrong length ends up here too, so it is reported rather than cut or padded.
    if (!node.IsMap())
        node.Fail(Format("expected a list of {} values", members.required));
    for (const Node& entry : node.children) {
        const auto name = std::ranges::find(members.names, entry.key);
        if (name != members.names.end())
            Codec<T>::Read(entry, *members.values[name - members.names.begin()], context);
        else if (context.IsStrict())
            entry.Fail("no such member");
    }
}

template <Tuple T>
void ReadValue(const Node& node, T& value, ReadContext& context)
{
    // A list stands for the whole value, so members that it leaves out must not keep old contents.
    // A map is read onto the present value.
    if (node.IsList())
        value = {};
    ReadMembers(node, MembersOf(value), context);
}

// A list means three Euler angles, as in [0, 90, 0], and one of four values fails. The raw x, y, z
// and w go in a map, which is also how WriteValue puts them.
void ReadValue(const Node& node, Quaternion& value, ReadContext& context)
{
    // The explicit template argument picks the tuple overload; a plain call would choose this
    // function again, without end.
    if (!node.IsList())
        return ReadValue<Quaternion>(node, value, context);
    Vector3 angles;
    ReadValue(node, angles, context);
    value = Quaternion::Euler(angles);
}

void ReadValue(const Node& node, Color& value, ReadContext& context)
{
    if (!node.IsScalar())
        return ReadValue<Color>(node, value, context);
    // Seven characters are a # and six digits, so an opaque alpha is added: "#ffaa00" becomes
    // "#ffaa00ff", and the channels come out as 1, 0.667, 0 and 1.
    const std::string digits = node.text + (node.text.size() == 7 ? "ff" : "");
    std::uint32_t rgba = 0;
    // The length is tested because a short form such as "#fa0" would otherwise parse as a small
    // number.
    if (digits.size() != 9 || digits.front() != '#' || !Parse(std::string_view(digits).substr(1), rgba, 16))
        node.Fail(Format("expected a colour such as \"#ffaa00\", not \"{}\"", node.text));
    const auto channel = [rgba](int shift) { return static_cast<float>(rgba >> shift & 0xff) / 255; };
    value = {channel(24), channel(16), channel(8), channel(0)};
}

void ReadValue(const Node& node, AnimationCurve& value, ReadContext& context)
{
    Codec<std::vector<Keyframe>>::Read(node, value.keys, context);
    // Keys with equal times count as sorted and are accepted.
    if (!std::ranges::is_sorted(value.keys, {}, &Keyframe::time))
        node.Fail("the keys of a curve must be in order of time");
}

void ReadValue(const Node& node, LayerMask& value, ReadContext& context)
{
    // Cleared first, since a list adds its items to the mask one by one. A scalar is tried as
    // Nothing, then as a number of bits, then as Everything or the name of a layer. Nothing has to
    // go first: further down, that result means that the name is unknown.
    value = {};
    if (node.IsList()) {
        for (const Node& item : node.children) {
            LayerMask part;
            ReadValue(item, part, context);
            value = value | part;
        }
    } else if (node.Scalar() != "Nothing" && !Parse(node.text, value.bits)) {
        value = node.text == "Everything" ? LayerMask::Everything : LayerMask::Named({node.text});
        if (value == LayerMask::Nothing)
            node.Fail(Format("there is no layer \"{}\"", node.text));
    }
}

// Writing

template <class T>
requires std::is_arithmetic_v<T> Node WriteValue(T value)
{
    // The shortest digits that read back exactly, whatever the locale.
    std::array<char, 32> digits;
    // The error code can be ignored: the longest double takes 24 characters and the longest 64-bit
    // integer 20, so 32 are enough.
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    // Infinity and NaN have no digits; they become the words inf and nan, marked as text, which
    // Parse can take back.
    return {.kind = std::isfinite(static_cast<double>(value)) ? Node::Kind::Literal : Node::Kind::Text,
            .text = std::string(digits.data(), end - digits.data())};
}

Node WriteValue(bool value)
{
    return {.kind = Node::Kind::Literal, .text = value ? "true" : "false"};
}
Node WriteValue(const std::string& value)
{
    return {.kind = Node::Kind::Text, .text = value};
}
Node WriteValue(LayerMask value)
{
    // Written as bits, not as layer names; reading takes the number branch.
    return WriteValue(value.bits);
}
Node WriteValue(AnimationCurve& value)
{
    return Codec<std::vector<Keyframe>>::Write(value.keys);
}

template <Tuple T>
Node WriteValue(T& value)
{
    // The result is a map with every member, even for types that may be read from a list. A
    // Quaternion depends on this, since its list form would be taken for angles.
    const auto members = MembersOf(value);
    Node node{.kind = Node::Kind::Map};
    node.children.reserve(members.names.size());
    for (std::size_t i = 0; i < members.names.size(); ++i)
        node.Add(members.names[i], WriteValue(*members.values[i]));
    return node;
}

template <class T>
constexpr const char* TypeName = nullptr;

}  // namespace

template <class T>
std::string BuiltInCodec<T>::Name()
{
    return TypeName<T>;
}

template <class T>
void BuiltInCodec<T>::Read(const Node& node, T& value, ReadContext& context)
{
    ReadValue(node, value, context);
}

template <class T>
Node BuiltInCodec<T>::Write(T& value)
{
    return WriteValue(value);
}

// The name has to be specialised before the instantiation, whose Name uses it. Instantiating here
// gives other source files the members to link against, so each type in the list of Codec in
// codecs.h needs its line below.
#define BUILT_IN_CODEC(Type, name)                                                                                     \
    namespace {                                                                                                        \
    template <>                                                                                                        \
    constexpr const char* TypeName<Type> = name;                                                                       \
    }                                                                                                                  \
    template struct BuiltInCodec<Type>

BUILT_IN_CODEC(bool, "bool");
BUILT_IN_CODEC(char, "char");
BUILT_IN_CODEC(signed char, "int8");
BUILT_IN_CODEC(unsigned char, "uint8");
BUILT_IN_CODEC(short, "int16");
BUILT_IN_CODEC(unsigned short, "uint16");
BUILT_IN_CODEC(int, "int");
BUILT_IN_CODEC(unsigned, "uint");
// long and long long are distinct types even where both have 64 bits, and std::int64_t may be
// either, so both are listed.
BUILT_IN_CODEC(long, "int64");
BUILT_IN_CODEC(unsigned long, "uint64");
BUILT_IN_CODEC(long long, "int64");
BUILT_IN_CODEC(unsigned long long, "uint64");
BUILT_IN_CODEC(float, "float");
BUILT_IN_CODEC(double, "double");
BUILT_IN_CODEC(std::string, "text");
BUILT_IN_CODEC(Vector2, "Vector2");
BUILT_IN_CODEC(Vector3, "Vector3");
BUILT_IN_CODEC(Vector4, "Vector4");
BUILT_IN_CODEC(Vector2Int, "Vector2Int");
BUILT_IN_CODEC(Vector3Int, "Vector3Int");
BUILT_IN_CODEC(Quaternion, "Quaternion");
BUILT_IN_CODEC(Color, "Color");
BUILT_IN_CODEC(Rect, "Rect");
BUILT_IN_CODEC(Bounds, "Bounds");
BUILT_IN_CODEC(Keyframe, "Keyframe");
BUILT_IN_CODEC(AnimationCurve, "AnimationCurve");
BUILT_IN_CODEC(LayerMask, "LayerMask");

std::int64_t EnumDescription::Read(const Node& node, const ReadContext& context) const
{
    std::int64_t number = 0;
    // A failed parse leaves number at 0, so isNumber must be tested as well, or an unknown name
    // would match an enumerator of value 0.
    const bool isNumber = Parse(node.Scalar(), number);
    for (const Enumerator& enumerator : enumerators)
        if (enumerator.name == node.text || (isNumber && enumerator.value == number))
            return enumerator.value;
    // An unknown name fails in any context, an unlisted number only in a strict one. With
    // enumerators 1 and 2, a 3 otherwise comes back as 3.
    if (!isNumber || context.IsStrict())
        node.Fail(Format("\"{}\" is no {}", node.text, name));
    return number;
}

void ReadWiring(const Node& node, EventBase& event, const ValueType* argument, ReadContext& context)
{
    // A key that ends in + adds its calls to those already wired; any other key replaces them.
    if (!node.key.ends_with('+'))
        event.ClearWiring();
    for (const Node& call : node.Items())
        event.Wire(context.ResolveCall(call, argument));
}

Object* ReadContext::ResolveReference(const Node& node, const RefTarget&)
{
    // Null does not get here from Codec<Ref<T>>::Read, which handles it first, so a field can
    // still be set to null in this context.
    node.Fail("only content can hold references");
}

WiredCall ReadContext::ResolveCall(const Node& node, const ValueType*)
{
    node.Fail("only content can wire events");
}

}  // namespace cw
