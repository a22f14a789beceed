#pragma once

#include "platform/scene/member_key.h"
#include "platform/scene/value_type.h"

#include <any>
#include <deque>
#include <functional>

namespace cw {

/// A described field. `instance` is an Object* for objects and a pointer to the record for records.
struct FieldInfo {
    std::string name;
    const ValueType* type;
    std::vector<std::any> attributes;
    MemberKey member;
    void* (*locate)(MemberKey member, void* instance);

    void* In(Object& object) const { return locate(member, &object); }
    /// Null when the field does not carry that attribute.
    template <class Attribute>
    const Attribute* Find() const
    {
        for (const std::any& attribute : attributes)
            if (const auto* match = std::any_cast<Attribute>(&attribute))
                return match;
        return nullptr;
    }
};

/// A described operation with at most one argument.
struct ActionInfo {
    std::string name;
    const ValueType* argumentType;  ///< Null without an argument.
    bool isStatic;
    MemberKey function;
    void (*call)(MemberKey function, Object* target, const void* argument);

    void Call(Object* target, const void* argument = nullptr) const { call(function, target, argument); }
};

/// The messages that are sent only to classes that override them.
enum class Message : std::uint8_t { Start = 1, FixedUpdate = 2, Update = 4, LateUpdate = 8 };

/// What Describe said about a class or a record, together with what its bases said.
class TypeInfo {
public:
    using Hook = std::function<void(void* instance)>;
    struct Shorthand {
        std::string key;
        std::string field;  ///< Empty when the key stands for the whole component.
    };

    std::string name;
    const std::type_info* cppType = nullptr;
    const TypeInfo* base = nullptr;
    std::unique_ptr<Object> (*create)() = nullptr;  ///< Null for an abstract class.
    bool (*isInstance)(const Object& object) = nullptr;
    bool isAsset = false;
    bool isComponent = false;
    bool isBehaviour = false;
    Ref<Object> (*singleton)() = nullptr;
    int executionOrder = 0;
    std::uint8_t messages = 0;
    std::vector<FieldInfo> fields;  ///< Those of the bases first.
    std::vector<ActionInfo> actions;
    std::vector<Hook> beforeSerialize, afterDeserialize;
    std::vector<std::function<std::string(const void* instance)>> checks;
    std::vector<Shorthand> shorthands;

    /// The class registered under that name, or null. Registration lasts for the whole process.
    static const TypeInfo* Find(std::string_view name);
    static const TypeInfo* Find(const std::type_info& type);
    /// Throws for a class that is not registered.
    static const TypeInfo& Get(const std::type_info& type);
    static const std::deque<TypeInfo>& All();
    /// For RegisterType. Returns null when the class is registered already.
    static TypeInfo* Register(const std::type_info& type, std::string name, const TypeInfo* base);

    bool Is(const std::type_info& type) const;
    bool Overrides(Message message) const { return (messages & static_cast<std::uint8_t>(message)) != 0; }
    const FieldInfo* FindField(std::string_view fieldName) const;
    const ActionInfo* FindAction(std::string_view actionName) const;
    void AddField(std::string_view fieldName, const ValueType& type, MemberKey member,
                  void* (*locate)(MemberKey, void*));
    void AddAction(std::string_view actionName, const ValueType* argumentType, bool isStatic, MemberKey function,
                   void (*call)(MemberKey, Object*, const void*));

    /// Sets the fields that `node` names. Call FinishReading after the last such node.
    void ReadFields(const Node& node, void* instance, ReadContext& context) const;
    void FinishReading(const Node& node, void* instance, const ReadContext& context) const;
    Node Write(void* instance) const;
    void Copy(void* source, void* destination, const RefRemap& remap) const;
    /// See ValueType::matches.
    bool Matches(void* source, const void* copy) const;

    /// While one is alive, writes on its thread skip the hooks that run before serializing: for printing a copy,
    /// whose hooks ran on the original when it was copied, and would now gather from the live objects again.
    class WritingACopy {
    public:
        WritingACopy() { ++depth; }
        WritingACopy(const WritingACopy&) = delete;
        WritingACopy& operator=(const WritingACopy&) = delete;
        ~WritingACopy() { --depth; }

    private:
        friend class TypeInfo;
        static thread_local inline int depth = 0;
    };
};

}  // namespace cw
