#pragma once

#include "platform/assets/content_reader.h"

namespace cw {

/// Builds the objects of a scene or a prefab, outside the world, in two steps: first all objects and components, then
/// their fields. So a reference may point anywhere, and prefabs and assets may refer to each other in a circle.
class ObjectBuilder {
public:
    explicit ObjectBuilder(AssetLibrary& library) : library(library) {}

    /// The whole job for a list of objects.
    std::vector<std::unique_ptr<GameObject>> BuildScene(const Node& list);
    /// The first step for a prefab.
    std::unique_ptr<GameObject> BuildPrefab(const Node& node);
    /// The second step.
    void ReadFields();

private:
    /// Fields of a component that wait for the second step. Later ones override earlier ones.
    struct Pending {
        Component* component;
        const Node* node;
        const FieldInfo* field;  ///< Null when the node holds named fields.
        PathScope scope;
    };

    void AddRoots(const Node& list, std::vector<std::unique_ptr<GameObject>>& roots);
    static std::unique_ptr<GameObject> NewObject();
    void Build(const Node& node, GameObject& object, PathScope scope);
    /// Runs `build` on the content file that `reference` names, and refuses a file that contains itself.
    void WithFile(const Node& reference, const char* folder, const std::function<void(const Node&)>& build);
    void Apply(const Node& node, GameObject& object, PathScope scope);
    /// False when the entry is none of an object's own properties.
    bool ApplyProperty(const Node& entry, GameObject& object);
    void ApplyShorthand(const Node& entry, GameObject& object, PathScope scope);
    static Component& FindOrAdd(GameObject& object, ComponentName name, const Node& where);

    AssetLibrary& library;
    std::vector<Pending> pending;
    std::vector<std::string> openFiles;
};

}  // namespace cw
