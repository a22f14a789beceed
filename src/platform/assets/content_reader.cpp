/*
 * Turns references and event calls written in content into pointers, or fails at the node
 * concerned. A reference to an asset goes to the library; the rest are paths that Walk follows to
 * a transform, where FindOnPath picks the object or a component. ResolveCall finds the action
 * first, since its class decides which target fits and its argument type how `with` is read.
 * Relative paths start from `holder`, and `scope` supplies the prefab root or scene roots above
 * it.
 */
#include "platform/assets/content_reader.h"

#include "platform/assets/asset_library.h"
#include "platform/scene/log.h"
#include "platform/scene/transform.h"

#include <charconv>

namespace cw {
namespace {

constexpr std::string_view PrefabPrefix = "prefabs/";

/// The text before the first separator and the text after it.
std::pair<std::string_view, std::string_view> Split(std::string_view text, char separator)
{
    const std::size_t position = text.find(separator);
    return {text.substr(0, position), position == std::string_view::npos ? "" : text.substr(position + 1)};
}

Object* FindComponent(GameObject& object, ComponentName name)
{
    // `ordinal` counts down on matches only: from 2, the first match leaves 1 and the second
    // reaches 0.
    for (const Ref<Component>& component : object.GetComponents<Component>())
        if (name.type->isInstance(*component) && --name.ordinal == 0)
            return component.Get();
    return nullptr;
}

}  // namespace

ComponentName ComponentName::Parse(std::string_view text, const Node& where)
{
    const auto [className, number] = Split(text, '#');
    ComponentName name{TypeInfo::Find(className)};
    if (!name.type || !name.type->isComponent)
        where.Fail(Format("there is no component class \"{}\"", className));
    const char* end = number.data() + number.size();
    // All of the text after # must be a number: "Light#2" passes, while "Light#2x" and "Light#0"
    // fail. A bare "Light#" counts as having no number.
    if (!number.empty() && (std::from_chars(number.data(), end, name.ordinal).ptr != end || name.ordinal < 1))
        where.Fail("expected a number from 1 after #");
    return name;
}

Object* ContentReader::ResolveReference(const Node& node, const RefTarget& target)
{
    if (target.isAsset)
        return &ResolveAsset(node, TypeInfo::Get(target.type));
    if (Object* found = FindOnPath(node, node.Scalar(), target.accepts))
        return found;
    const TypeInfo* type = TypeInfo::Find(target.type);
    node.Fail(Format("\"{}\" has no {}", node.text, type ? type->name : "component of the kind needed"));
}

Asset& ContentReader::ResolveAsset(const Node& node, const TypeInfo& type)
{
    if (node.IsMap())
        return library.InlineAsset(type, node);
    if (Asset* asset = library.FindAsset(*type.cppType, node.Scalar()))
        return *asset;
    node.Fail(Format("there is no {} \"{}\"", type.name, node.text));
}

Object* ContentReader::FindOnPath(const Node& node, std::string_view path, const std::function<bool(Object&)>& accepts)
{
    // Only the first # splits here, so "../Lamp#Light#2" walks to "../Lamp" and leaves "Light#2"
    // to ComponentName::Parse.
    const auto [objectPath, componentName] = Split(path, '#');
    const Ref<Transform> end = Walk(objectPath);
    if (!end)
        node.Fail(Format("there is nothing at \"{}\"", objectPath));

    if (!componentName.empty()) {
        Object* component = FindComponent(*end->gameObject, ComponentName::Parse(componentName, node));
        // A component named outright is the only candidate: if it is of the wrong kind, no other
        // is tried.
        return component && accepts(*component) ? component : nullptr;
    }
    if (accepts(*end->gameObject))
        return end->gameObject.Get();
    for (const Ref<Component>& component : end->GetComponents<Component>())
        if (accepts(*component))
            return component.Get();
    return nullptr;
}

Ref<Transform> ContentReader::Walk(std::string_view path)
{
    if (path.starts_with(PrefabPrefix)) {
        // The whole rest is the prefab's name, so such a path reaches its root and no child.
        const GameObject* prefab = library.FindPrefab(path.substr(PrefabPrefix.size()));
        return prefab ? prefab->transform : nullptr;
    }
    if (!holder)
        return nullptr;

    // Null stands for the level above the roots of a scene.
    Ref<Transform> place = holder->transform;
    if (path.starts_with('/')) {
        place = scope.prefabRoot ? scope.prefabRoot->transform : nullptr;
        path.remove_prefix(1);
    }
    // From a child of a scene's root, "../../Door" climbs to the root, then to null, and leaves
    // "Door" to be sought among the roots.
    for (; place && Split(path, '/').first == ".."; path = Split(path, '/').second)
        place = place->Parent();
    if (place || !scope.sceneRoots)
        return place ? place->Find(path) : nullptr;

    const auto [rootName, rest] = Split(path, '/');
    for (const auto& root : *scope.sceneRoots)
        if (root->Name() == rootName)
            return root->transform->Find(rest);
    return nullptr;
}

WiredCall ContentReader::ResolveCall(const Node& node, const ValueType* argument)
{
    const Node* operation = node.IsScalar() ? &node : node.Find("call");
    if (!operation)
        node.Fail("expected Class.Operation or {target, call, with}");
    // A misspelt `with` is thus reported and not silently ignored.
    for (const Node& entry : node.children)
        if (entry.key != "target" && entry.key != "call" && entry.key != "with")
            entry.Fail("a call has only target, call and with");

    const auto [className, actionName] = Split(operation->Scalar(), '.');
    const TypeInfo* type = TypeInfo::Find(className);
    WiredCall call{.action = type ? type->FindAction(actionName) : nullptr};
    if (!call.action)
        node.Fail(Format("there is no operation {}", operation->text));
    // `type` cannot be null here, as that would have left `action` null above.
    if (!call.action->isStatic)
        ResolveTarget(node, *type, call);
    ResolveArgument(node, argument, call);
    return call;
}

void ContentReader::ResolveTarget(const Node& node, const TypeInfo& type, WiredCall& call)
{
    const Node* target = node.Find("target");
    if (target && type.isAsset)
        call.target = ResolveAsset(*target, type);
    else if (target)
        call.target = FindOnPath(*target, target->Scalar(), type.isInstance);
    else if (holder)
        call.target = FindOnPath(node, ".", type.isInstance);

    // Finding nothing on the holder is no error yet, since a singleton may still serve. A target
    // that was written down but not matched gets no such fallback.
    if (!call.target && !target)
        call.singleton = type.singleton;
    if (!call.target && !call.singleton)
        node.Fail(Format("\"{}\" has no {}", target ? target->text : ".", type.name));
}

void ContentReader::ResolveArgument(const Node& node, const ValueType* offered, WiredCall& call)
{
    const ValueType* needed = call.action->argumentType;
    // A constant takes precedence over the event's value. Without one the types must be identical:
    // an event that gives an int does not suit an action that needs a float. An action without an
    // argument suits any event.
    const Node* constant = node.Find("with");
    if (constant && !needed)
        node.Fail(Format("{} takes no argument", call.action->name));
    if (constant) {
        auto value = std::make_shared<Value>(*needed);
        needed->read(*constant, value->Data(), *this);
        call.constant = std::move(value);
    } else if (needed && (!offered || offered->cppType != needed->cppType)) {
        node.Fail(Format("{} needs an argument ({}) that this event does not give: add `with`", call.action->name,
                         needed->name()));
    }
}

}  // namespace cw
