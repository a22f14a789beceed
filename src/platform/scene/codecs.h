/*
 * Defines at compile time, through Codec<T>, how a field of type T is read from a Node, written to
 * one, copied and compared. Lists, optionals and records work by calling the codecs of their
 * parts, down to the built-in types. ValueTypeOf then wraps a codec in a table of functions on
 * void pointers, for code that knows a field's type only at run time. Copying passes a RefRemap
 * all the way down, so that references and event wiring inside nested values can be redirected.
 */
#pragma once

// How each type of field is read, written and copied. Game code includes schema.h instead.

#include "platform/math/animation_curve.h"
#include "platform/math/color.h"
#include "platform/math/geometry.h"
#include "platform/scene/event.h"
#include "platform/scene/layers.h"
#include "platform/scene/type_info.h"

#include <cstring>
#include <optional>

namespace cw {

// A declaration is enough here, but the record codec needs the full class by the time it is
// instantiated.
template <class T>
class Schema;
template <class T>
const ValueType& ValueTypeOf();

/// Has no definition for a type that cannot be a field. A record needs Describe, an enumeration DescribeEnum.
template <class T>
struct Codec;

template <class T, class... Types>
concept OneOf = (std::same_as<T, Types> || ...);

// Tests just the call with Schema<T>, so types derived from Object can pass too; the record codec
// excludes those itself.
template <class T>
concept DescribesItself = requires(Schema<T>& schema)
{
    T::Describe(schema);
};

template <class T>
struct CopiedByAssignment {
    // The remap goes unused, since the types copied this way hold no Ref.
    static void Copy(T& source, T& destination, const RefRemap&) { destination = source; }
    /// By bits, so that 0 and -0, which print differently, differ. A type that it cannot compare never matches.
    static bool Matches(T& source, const T& copy)
    {
        // A string is compared by content, because its bytes may hold a pointer. AnimationCurve
        // holds a vector and so takes the last branch: it counts as different even from its own
        // copy. Comparing bits also lets a NaN match itself, which == would not.
        if constexpr (std::same_as<T, std::string>)
            return source == copy;
        else if constexpr (std::is_trivially_copyable_v<T>)
            return std::memcmp(&source, &copy, sizeof(T)) == 0;  // NOLINT(bugprone-suspicious-memory-comparison)
        else
            return false;
    }
};

/// The built-in types. codecs.cpp holds their code, so that it is compiled once.
template <class T>
struct BuiltInCodec : CopiedByAssignment<T> {
    // The order matters: bool is integral too and has to be caught first. The char types come out
    // as Integer, in line with their being read as numbers. What is left, LayerMask and
    // AnimationCurve included, counts as Record.
    static constexpr ValueType::Kind kind = std::same_as<T, bool>          ? ValueType::Kind::Bool
                                            : std::integral<T>             ? ValueType::Kind::Integer
                                            : std::floating_point<T>       ? ValueType::Kind::Float
                                            : std::same_as<T, std::string> ? ValueType::Kind::Text
                                                                           : ValueType::Kind::Record;
    static std::string Name();
    static void Read(const Node& node, T& value, ReadContext& context);
    static Node Write(T& value);
};

// The list keeps other types without a codec, so using one as a field fails to compile rather than
// to link.
template <class T>
requires OneOf<T, bool, char, signed char, unsigned char, short, unsigned short, int, unsigned, long, unsigned long,
               long long, unsigned long long, float, double, std::string, Vector2, Vector3, Vector4, Vector2Int,
               Vector3Int, Quaternion, Color, Rect, Bounds, Keyframe, AnimationCurve, LayerMask>
struct Codec<T> : BuiltInCodec<T> {
};

template <class T>
requires std::is_enum_v<T>
struct Codec<T> : CopiedByAssignment<T> {
    static constexpr ValueType::Kind kind = ValueType::Kind::Enumeration;
    static const EnumDescription& Description()
    {
        // T{} serves to select the DescribeEnum overload, which is found through the namespace of
        // T. The description is built at the first use and then shared.
        static const EnumDescription description = DescribeEnum(T{});
        return description;
    }
    static std::string Name() { return Description().name; }
    static void Read(const Node& node, T& value, ReadContext& context)
    {
        value = static_cast<T>(Description().Read(node, context));
    }
    static Node Write(T& value)
    {
        // Written as a number, so a renamed enumerator still reads back, but a renumbered one does
        // not. Write takes a non-const reference, hence the variable.
        auto number = static_cast<std::int64_t>(value);
        return Codec<std::int64_t>::Write(number);
    }
};

// An Object with a Describe gets no codec here, so it cannot be a field by value; Ref is the way
// to hold one.
template <class T>
requires(DescribesItself<T> && !std::is_base_of_v<Object, T>) struct Codec<T> {
    static constexpr ValueType::Kind kind = ValueType::Kind::Record;
    static const TypeInfo& Info()
    {
        // Describe runs once for each record type, at the first use, and fills the TypeInfo
        // through the schema. The functions below all work from that one description.
        static const TypeInfo info = [] {
            TypeInfo record;
            record.name = "record";
            Schema<T> schema(record);
            T::Describe(schema);
            return record;
        }();
        return info;
    }
    static std::string Name() { return Info().name; }
    static void Read(const Node& node, T& value, ReadContext& context)
    {
        // The order counts: FinishReading gets the value with its fields already read.
        Info().ReadFields(node, &value, context);
        Info().FinishReading(node, &value, context);
    }
    static Node Write(T& value) { return Info().Write(&value); }
    static void Copy(T& source, T& destination, const RefRemap& remap) { Info().Copy(&source, &destination, remap); }
    static bool Matches(T& source, const T& copy) { return Info().Matches(&source, &copy); }
};

// Serves both std::vector and std::array; resizable tells them apart.
template <class List>
struct ListCodec {
    using Item = typename List::value_type;
    static constexpr ValueType::Kind kind = ValueType::Kind::List;
    static constexpr bool resizable = requires(List list) { list.resize(0); };

    static std::string Name() { return "list of " + Codec<Item>::Name(); }
    static void Read(const Node& node, List& list, ReadContext& context)
    {
        const std::vector<Node>& items = node.Items();
        // Reading into a new list means that an item starts from its defaults, not from the old
        // item at that index. It also leaves the old list whole if an item throws.
        List fresh{};
        if constexpr (resizable)
            fresh.resize(items.size());
        // After the resize a vector always fits. An array must be given exactly its size: two
        // items for an array of three fail.
        if (fresh.size() != items.size())
            node.Fail("expected a list of " + std::to_string(fresh.size()));
        for (std::size_t i = 0; i < items.size(); ++i)
            Codec<Item>::Read(items[i], fresh[i], context);
        list = std::move(fresh);
    }
    static Node Write(List& list)
    {
        Node node{.kind = Node::Kind::List};
        node.children.reserve(list.size());
        for (Item& item : list)
            node.children.push_back(Codec<Item>::Write(item));
        return node;
    }
    static void Copy(List& source, List& destination, const RefRemap& remap)
    {
        // Going item by item, instead of assigning the list, is what takes the remap to references
        // inside the items. Two arrays of one type have equal sizes, so they need no resize.
        if constexpr (resizable)
            destination.resize(source.size());
        for (std::size_t i = 0; i < source.size(); ++i)
            Codec<Item>::Copy(source[i], destination[i], remap);
    }
    // Two empty lists match. If the items are of a type that never matches, such as an event, any
    // other list counts as different.
    static bool Matches(List& source, const List& copy)
    {
        if (source.size() != copy.size())
            return false;
        for (std::size_t i = 0; i < source.size(); ++i) {
            if (!Codec<Item>::Matches(source[i], copy[i]))
                return false;
        }
        return true;
    }
};

template <class T>
struct Codec<std::vector<T>> : ListCodec<std::vector<T>> {};
template <class T, std::size_t Size>
struct Codec<std::array<T, Size>> : ListCodec<std::array<T, Size>> {};

template <class T>
struct Codec<std::optional<T>> {
    // Kind and name are those of T, so neither shows that the field may be empty.
    static constexpr ValueType::Kind kind = Codec<T>::kind;
    static std::string Name() { return Codec<T>::Name(); }
    static void Read(const Node& node, std::optional<T>& value, ReadContext& context)
    {
        // Null empties it. Otherwise a present value is read onto, so a map can change one member
        // of it, while an empty one first gets a default T.
        if (node.IsNull())
            value.reset();
        else
            Codec<T>::Read(node, value ? *value : value.emplace(), context);
    }
    static Node Write(std::optional<T>& value) { return value ? Codec<T>::Write(*value) : Node{}; }
    static void Copy(std::optional<T>& source, std::optional<T>& destination, const RefRemap& remap)
    {
        // emplace replaces any value the destination had, so the copy starts from a new T.
        if (source)
            Codec<T>::Copy(*source, destination.emplace(), remap);
        else
            destination.reset();
    }
    static bool Matches(std::optional<T>& source, const std::optional<T>& copy)
    {
        // Unless both hold a value, they match only when both are empty.
        return source && copy ? Codec<T>::Matches(*source, *copy) : source.has_value() == copy.has_value();
    }
};

template <class T>
struct Codec<Ref<T>> {
    static constexpr ValueType::Kind kind = ValueType::Kind::Reference;
    static std::string Name() { return "reference"; }
    static void Read(const Node& node, Ref<T>& value, ReadContext& context)
    {
        // Tells the context what is wanted: the type, a test for whether an object counts as a T,
        // and whether T is an asset.
        const RefTarget target{typeid(T), [](Object& object) { return Ref<Object>(object).As<T>() != nullptr; },
                               std::is_base_of_v<Asset, T>};
        // The cast gives null if the object found is no T.
        value = node.IsNull() ? nullptr : dynamic_cast<T*>(context.ResolveReference(node, target));
    }
    static Node Write(Ref<T>&) { return {}; }
    // The remap decides what the copy points to, so a copied reference need not name the same
    // object as its source.
    static void Copy(Ref<T>& source, Ref<T>& destination, const RefRemap& remap) { destination = remap(source); }
    static bool Matches(Ref<T>& source, const Ref<T>& copy) { return source.Id() == copy.Id(); }
};

void ReadWiring(const Node& node, EventBase& event, const ValueType* argument, ReadContext& context);

template <class... Args>
struct Codec<Event<Args...>> {
    static constexpr ValueType::Kind kind = ValueType::Kind::Event;
    static std::string Name() { return "event"; }
    static void Read(const Node& node, Event<Args...>& event, ReadContext& context)
    {
        // The closing null keeps the array from being empty for Event<>, which then passes null.
        // An Event<int, bool> passes the type of int, since just the first argument is handed on.
        const ValueType* arguments[] = {&ValueTypeOf<Args>()..., nullptr};
        ReadWiring(node, event, arguments[0], context);
    }
    static Node Write(Event<Args...>&) { return {}; }
    static void Copy(Event<Args...>& source, Event<Args...>& destination, const RefRemap& remap)
    {
        destination.CopyWiring(source, remap);
    }
    // Never a match, so an event counts as different even from its own copy.
    static bool Matches(Event<Args...>&, const Event<Args...>&) { return false; }
};

template <class T>
const ValueType& ValueTypeOf()
{
    // Made once for each T and kept for the run. The entries cast the pointer straight back to T,
    // so it must point to exactly a T, not to a base of one. Name is stored as a function and not
    // called, so making the table does not run the Describe of a record. The new value carries its
    // own deleter, because whoever holds it does not know T.
    static const ValueType type{Codec<T>::kind,
                                Codec<T>::Name,
                                typeid(T),
                                [] { return ErasedValue(new T(), [](void* value) { delete static_cast<T*>(value); }); },
                                [](const Node& node, void* value, ReadContext& context) {
                                    Codec<T>::Read(node, *static_cast<T*>(value), context);
                                },
                                [](void* value) { return Codec<T>::Write(*static_cast<T*>(value)); },
                                [](void* source, void* destination, const RefRemap& remap) {
                                    Codec<T>::Copy(*static_cast<T*>(source), *static_cast<T*>(destination), remap);
                                },
                                [](void* source, const void* copy) {
                                    return Codec<T>::Matches(*static_cast<T*>(source), *static_cast<const T*>(copy));
                                }};
    return type;
}

}  // namespace cw
