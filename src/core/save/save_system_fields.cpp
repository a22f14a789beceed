#include "core/save/save_attributes.h"
#include "core/save/save_system.h"
#include "platform/assets/json.h"
#include "platform/scene/log.h"
#include "platform/scene/run_static.h"

#include <cctype>

namespace cw {
namespace {

constexpr std::string_view NullMarker = "<null>";

RunStatic<std::unordered_map<const TypeInfo*, std::vector<MarkedField>>> fieldCache;

std::string WithoutOuterQuotes(const std::string& text)
{
    const size_t first = text.find_first_not_of('"');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of('"') - first + 1);
}

std::string Lowercase(std::string text)
{
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

Node TextToNode(const std::string& text, ValueType::Kind kind)
{
    switch (kind) {
    case ValueType::Kind::Text:
        return {.kind = Node::Kind::Text, .text = WithoutOuterQuotes(text)};
    case ValueType::Kind::Bool:
        return {.kind = Node::Kind::Literal, .text = Lowercase(text)};
    case ValueType::Kind::Integer:
    case ValueType::Kind::Float:
    case ValueType::Kind::Enumeration:
        return {.kind = Node::Kind::Literal, .text = text};
    default:
        return Json::Parse(text);
    }
}

}  // namespace

std::string SaveSystem::ValueToText(const ValueType& type, void* value)
{
    Node node = type.write(value);
    if (node.IsNull())
        return std::string(NullMarker);
    if (node.IsMap() && node.children.empty())
        return type.name();
    const bool isPlain = node.IsScalar() && type.kind != ValueType::Kind::Record;
    return isPlain ? std::move(node.text) : Json::Print(node);
}

std::optional<Value> SaveSystem::TextToValue(const std::string& text, const ValueType& type)
{
    if (text.empty() || text == NullMarker)
        return std::nullopt;
    try {
        Value value(type);
        ReadContext plain;
        type.read(TextToNode(text, type.kind), value.Data(), plain);
        return value;
    } catch (const DataError&) {
        ReportLoss(Format("The saved value \"{}\" of a field of type {}", text, type.name()));
        return Value(type);
    }
}

const std::vector<MarkedField>& SaveSystem::GetMarkedFields(const TypeInfo& type)
{
    const auto [entry, isNew] = fieldCache->try_emplace(&type);
    if (isNew) {
        for (const FieldInfo& field : type.fields) {
            const auto* callback = field.Find<SaveCallbackAttribute>();
            if (field.Find<SaveFieldAttribute>())
                entry->second.push_back({&field, callback ? callback->MethodName() : ""});
        }
    }
    return entry->second;
}

void SaveSystem::InvokeCallback(Ref<Object> target, const std::string& methodName)
{
    const ActionInfo* action = target && !methodName.empty() ? target->Type().FindAction(methodName) : nullptr;
    if (action && !action->argumentType)
        Guarded(target.Get(), methodName, [&] { action->Call(target.Get()); });
}

const TypeInfo* SaveSystem::ResolveType(const std::string& name)
{
    return TypeInfo::Find(name);
}

std::vector<MemberBinding> SaveSystem::CollectBindings(const GameObject& root)
{
    std::vector<MemberBinding> bindings;
    for (const Ref<Component>& component : root.GetComponentsInChildren<Component>(Include::Inactive))
        BindMembers(*component, bindings);
    return bindings;
}

}  // namespace cw
