/*
 * Keeps one table of described types for the process and uses the descriptions to read, write,
 * copy and compare instances without knowing their C++ type. Register adds an entry that starts as
 * a copy of its base's, AddField and AddAction extend it, and the Find functions look it up by
 * name or by C++ type. Reading takes two steps: ReadFields, once or more, then FinishReading.
 * Write, Copy and Matches walk the field list and reach a value through the field's locate
 * function.
 */
#include "platform/scene/type_info.h"

#include "platform/scene/log.h"

#include <algorithm>
#include <map>
#include <typeindex>

namespace cw {
namespace {

struct Registry {
    // A deque, because adding at its end leaves the earlier elements where they are: both maps and
    // the `base` of derived types point at them.
    std::deque<TypeInfo> types;
    // With less<>, a lookup by string_view needs no temporary std::string.
    std::map<std::string, const TypeInfo*, std::less<>> byName;
    std::unordered_map<std::type_index, const TypeInfo*> byType;
};

Registry& Registered()
{
    // Built on the first call, so a class can be registered from another global's initializer,
    // whatever the order of start-up.
    static Registry registry;
    return registry;
}

}  // namespace

const TypeInfo* TypeInfo::Find(std::string_view name)
{
    const auto match = Registered().byName.find(name);
    return match == Registered().byName.end() ? nullptr : match->second;
}

const TypeInfo* TypeInfo::Find(const std::type_info& type)
{
    const auto match = Registered().byType.find(type);
    return match == Registered().byType.end() ? nullptr : match->second;
}

const TypeInfo& TypeInfo::Get(const std::type_info& type)
{
    if (const TypeInfo* info = Find(type))
        return *info;
    throw std::logic_error(Format("The class {} is used before RegisterType was called for it", type.name()));
}

const std::deque<TypeInfo>& TypeInfo::All()
{
    return Registered().types;
}

TypeInfo* TypeInfo::Register(const std::type_info& type, std::string name, const TypeInfo* base)
{
    // Asked before the name, so registering a class again gives null even under another name. A
    // second class under a taken name throws before anything has been added.
    if (Find(type))
        return nullptr;
    if (Find(name))
        throw std::logic_error(Format("Two classes are registered as {}", name));

    // The copy brings the base's fields, actions, hooks and checks along. What the base gains
    // afterwards does not reach this entry, so a base must be fully described before its derived
    // classes are registered.
    TypeInfo& info = Registered().types.emplace_back(base ? *base : TypeInfo{});
    info.name = std::move(name);
    info.cppType = &type;
    info.base = base;
    // An inherited create would build an object of the base, so this starts at null.
    info.create = nullptr;
    info.shorthands.clear();
    Registered().byName[info.name] = &info;
    Registered().byType[type] = &info;
    return &info;
}

bool TypeInfo::Is(const std::type_info& type) const
{
    return *cppType == type || (base && base->Is(type));
}

const FieldInfo* TypeInfo::FindField(std::string_view fieldName) const
{
    const auto match = std::ranges::find(fields, fieldName, &FieldInfo::name);
    return match == fields.end() ? nullptr : &*match;
}

const ActionInfo* TypeInfo::FindAction(std::string_view actionName) const
{
    // From the back, so that a class can put its own operation in the place of its base's.
    const auto match = std::ranges::find(actions.rbegin(), actions.rend(), actionName, &ActionInfo::name);
    return match == actions.rend() ? nullptr : &*match;
}

void TypeInfo::AddField(std::string_view fieldName, const ValueType& type, MemberKey member,
                        void* (*locate)(MemberKey, void*))
{
    // The list includes the base's fields, so their names are taken too. Actions have no such
    // test: there the later one wins.
    if (FindField(fieldName))
        throw std::logic_error(Format("{} has two fields named {}", name, fieldName));
    fields.push_back({std::string(fieldName), &type, {}, member, locate});
}

void TypeInfo::AddAction(std::string_view actionName, const ValueType* argumentType, bool isStatic, MemberKey function,
                         void (*call)(MemberKey, Object*, const void*))
{
    actions.push_back({std::string(actionName), argumentType, isStatic, function, call});
}

void TypeInfo::ReadFields(const Node& node, void* instance, ReadContext& context) const
{
    for (const Node& entry : node.Entries()) {
        const bool appends = entry.key.ends_with('+');
        // `appends` counts as 1 here: "clicked+" has 8 characters, and the first 7 are looked up.
        const FieldInfo* field = FindField(std::string_view(entry.key).substr(0, entry.key.size() - appends));
        if (field && (!appends || field->type->kind == ValueType::Kind::Event))
            field->type->read(entry, field->locate(field->member, instance), context);
        else if (context.IsStrict())
            entry.Fail(Format("{} has no such {}", name, appends ? "event" : "field"));
    }
}

void TypeInfo::FinishReading(const Node& node, void* instance, const ReadContext& context) const
{
    // Hooks run before the checks, so a check sees the values that they derive.
    for (const Hook& hook : afterDeserialize)
        hook(instance);
    if (!context.IsStrict())
        return;
    for (const auto& check : checks)
        if (const std::string complaint = check(instance); !complaint.empty())
            node.Fail(complaint);
}

Node TypeInfo::Write(void* instance) const
{
    if (WritingACopy::depth == 0) {
        for (const Hook& hook : beforeSerialize)
            hook(instance);
    }
    Node node{.kind = Node::Kind::Map};
    node.children.reserve(fields.size());
    for (const FieldInfo& field : fields)
        node.Add(field.name, field.type->write(field.locate(field.member, instance)));
    return node;
}

void TypeInfo::Copy(void* source, void* destination, const RefRemap& remap) const
{
    // Brings the source's fields up to date before they are copied. Unlike Write, this happens
    // even while a WritingACopy is alive.
    for (const Hook& hook : beforeSerialize)
        hook(source);
    for (const FieldInfo& field : fields)
        field.type->copy(field.locate(field.member, source), field.locate(field.member, destination), remap);
    for (const Hook& hook : afterDeserialize)
        hook(destination);
}

bool TypeInfo::Matches(void* source, const void* copy) const
{
    for (const Hook& hook : beforeSerialize)
        hook(source);
    // Stops at the first field that differs; a type without fields matches.
    return std::ranges::all_of(fields, [&](const FieldInfo& field) {
        return field.type->matches(field.locate(field.member, source),
                                   field.locate(field.member, const_cast<void*>(copy)));  // NOLINT: only read
    });
}

}  // namespace cw
