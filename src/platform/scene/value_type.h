#pragma once

#include "platform/scene/node.h"
#include "platform/scene/ref.h"

#include <typeinfo>
#include <unordered_map>

namespace cw {

struct ValueType;
struct WiredCall;

/// What a reference field may point at.
struct RefTarget {
    const std::type_info& type;
    bool (*accepts)(Object& object);
    bool isAsset;
};

/// How values are read. This base reads plain data as JSON holds it; content adds references and is strict.
class ReadContext {
public:
    virtual ~ReadContext() = default;

    /// Whether a field that the class does not have is an error. Otherwise it is passed over.
    virtual bool IsStrict() const { return false; }
    virtual Object* ResolveReference(const Node& node, const RefTarget& target);
    /// `argument` is the type of the event's first argument, if it has one.
    virtual WiredCall ResolveCall(const Node& node, const ValueType* argument);
};

/// Maps the objects of a hierarchy to their copies; everything else maps to itself.
class RefRemap {
public:
    void Add(const Object& original, Object& copy) { copies[original.InstanceId()] = &copy; }

    template <class T>
    Ref<T> operator()(const Ref<T>& ref) const
    {
        const auto copy = copies.find(ref.Id());
        return copy == copies.end() ? ref : Ref<T>(dynamic_cast<T*>(copy->second));
    }

private:
    std::unordered_map<ObjectId, Object*> copies;
};

using ErasedValue = std::unique_ptr<void, void (*)(void*)>;

/// What can be done with a field's value without knowing its C++ type. There is one per type: see ValueTypeOf.
struct ValueType {
    enum class Kind { Bool, Integer, Float, Text, Enumeration, Record, List, Reference, Event };

    Kind kind;              ///< Vectors, colours, curves and layer masks count as records.
    std::string (*name)();  ///< Stable across compilers and versions: "int", "Vector3", "list of float".
    const std::type_info& cppType;
    ErasedValue (*create)();
    /// Throws a DataError. Fields of a record that the node leaves out keep their values; a list is replaced whole.
    void (*read)(const Node& node, void* value, ReadContext& context);
    /// Enumerations are written as numbers; references and events as null.
    Node (*write)(void* value);
    void (*copy)(void* source, void* destination, const RefRemap& remap);
    /// Whether a copy of the source made now would be the same as that copy: true only when each would print the same.
    /// Runs the source's hooks, as copying it would. False whenever it cannot tell.
    bool (*matches)(void* source, const void* copy);
};

/// A value of any described type, starting at its default.
class Value {
public:
    explicit Value(const ValueType& type) : type(&type), data(type.create()) {}

    const ValueType& Type() const { return *type; }
    void* Data() const { return data.get(); }

private:
    const ValueType* type;
    ErasedValue data;
};

/// The names of an enumeration. Declare `EnumDescription DescribeEnum(Phase);` beside it (as a friend, if it is nested
/// in a class) and return `{"Phase", {{Phase::Day, "Day"}, {Phase::Night, "Night"}}}`.
struct EnumDescription {
    struct Enumerator {
        template <class Enum>
        Enumerator(Enum value, std::string name) : value(static_cast<std::int64_t>(value)), name(std::move(name))
        {}

        std::int64_t value;
        std::string name;
    };

    std::string name;
    std::vector<Enumerator> enumerators;

    /// Takes a name or a number. Content may give only numbers that have a name.
    std::int64_t Read(const Node& node, const ReadContext& context) const;
};

}  // namespace cw
