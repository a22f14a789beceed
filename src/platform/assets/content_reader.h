#pragma once

#include "platform/scene/event.h"
#include "platform/scene/game_object.h"
#include "platform/scene/type_info.h"

namespace cw {

class AssetLibrary;

/// What a path that starts with a slash is relative to: the root of a prefab, or else the roots of a scene.
struct PathScope {
    GameObject* prefabRoot = nullptr;
    const std::vector<std::unique_ptr<GameObject>>* sceneRoots = nullptr;
};

/// Reads the fields of one component or asset from content, turning names and paths into references and wiring.
class ContentReader final : public ReadContext {
public:
    /// `holder` is the object that paths start at; an asset has none.
    explicit ContentReader(AssetLibrary& library, GameObject* holder = nullptr, PathScope scope = {})
        : library(library), holder(holder), scope(scope)
    {}

    bool IsStrict() const override { return true; }
    Object* ResolveReference(const Node& node, const RefTarget& target) override;
    WiredCall ResolveCall(const Node& node, const ValueType* argument) override;

private:
    Asset& ResolveAsset(const Node& node, const TypeInfo& type);
    /// The object that `path` names, or its first component that `accepts`; null when it has none.
    Object* FindOnPath(const Node& node, std::string_view path, const std::function<bool(Object&)>& accepts);
    Ref<Transform> Walk(std::string_view path);
    void ResolveTarget(const Node& node, const TypeInfo& type, WiredCall& call);
    void ResolveArgument(const Node& node, const ValueType* offered, WiredCall& call);

    AssetLibrary& library;
    GameObject* holder;
    PathScope scope;
};

/// Takes apart "BoxCollider" or "BoxCollider#2", which name the first and the second component of a class.
struct ComponentName {
    const TypeInfo* type;
    int ordinal = 1;

    /// Fails at `where` for anything else.
    static ComponentName Parse(std::string_view text, const Node& where);
};

}  // namespace cw
