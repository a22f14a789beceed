/*
 * Turns field values into the texts of the save file and back, and finds which fields of a type
 * are saved. On the way out, the type writes a node, and the node becomes plain text or JSON. On
 * the way in, the type's kind decides how the text is made into a node again, which the type then
 * reads. The two directions must agree on the form of each kind, or saved fields come back as
 * defaults.
 */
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
    // All quotes at both ends go, and inner ones stay. For "ab" in quotes, the first other
    // character is at 1 and the last at 2, so two are kept; a text of quotes alone becomes empty.
    const size_t first = text.find_first_not_of('"');
    return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of('"') - first + 1);
}

bool IsWhite(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

bool IsDigit(char c)
{
    return c >= '0' && c <= '9';
}

/// A number as the save file may hold it: white space around it, a sign in front, and for a fractional number also
/// thousands separators (before the decimal point), the point and an exponent. The result is in the plain form that
/// the value's reader takes. A text that does not have this shape is left for the reader to refuse (or, for the
/// words of infinity and not-a-number that the writer uses, to accept).
std::string PlainNumber(std::string_view text, bool fractional)
{
    while (!text.empty() && IsWhite(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsWhite(text.back()))
        text.remove_suffix(1);

    std::string plain;
    std::size_t at = 0;
    // The zero character stands for the end of the text, so the loops below stop there without a
    // bounds test of their own.
    const auto next = [&] { return at < text.size() ? text[at] : '\0'; };
    if (next() == '+' || next() == '-') {
        if (next() == '-')
            plain += '-';
        ++at;
    }
    bool anyDigit = false;
    // A comma is skipped only after a digit, and only in a fractional number: 1,234.5 becomes
    // 1234.5, while 1,234 read as an integer stops at the comma and is returned with it.
    for (; IsDigit(next()) || (fractional && anyDigit && next() == ','); ++at) {
        if (next() != ',')
            plain += next();
        anyDigit = anyDigit || IsDigit(next());
    }
    if (fractional && next() == '.') {
        for (plain += text[at++]; IsDigit(next()); ++at) {
            plain += next();
            anyDigit = true;
        }
    }
    if (fractional && anyDigit && (next() == 'e' || next() == 'E')) {
        // Kept so that an exponent mark without digits can be given back: for 2e, `at` returns to
        // the e, the test for the end fails, and 2e is returned as it is.
        const std::size_t mark = at++;
        std::string exponent = "e";
        if (next() == '+' || next() == '-')
            exponent += text[at++];
        const std::size_t digitsFrom = at;
        for (; IsDigit(next()); ++at)
            exponent += next();
        if (at > digitsFrom)
            plain += exponent;
        else
            at = mark;
    }
    return anyDigit && at == text.size() ? plain : std::string(text);
}

std::string Lowercase(std::string text)
{
    // The character is taken as unsigned because std::tolower is undefined for negative values
    // other than EOF.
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
        return {.kind = Node::Kind::Literal, .text = PlainNumber(text, false)};
    case ValueType::Kind::Float:
        return {.kind = Node::Kind::Literal, .text = PlainNumber(text, true)};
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
    // A Record is printed as JSON even when it writes a single scalar, because TextToNode parses
    // that kind as JSON.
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
        ReportLoss(Format("The saved value \"{}\" of a field of type {}", text, type.name()), "saved value");
        // A new value, since the failed read may have filled in part of the first one.
        return Value(type);
    }
}

const std::vector<MarkedField>& SaveSystem::GetMarkedFields(const TypeInfo& type)
{
    // References returned earlier stay valid when other types are added, as an unordered_map does
    // not move its elements when it grows. The entries point into `type.fields`, so that list must
    // stay in place too.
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
    // An empty name, which GetMarkedFields stores for a field without a callback, ends here with
    // no lookup.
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
