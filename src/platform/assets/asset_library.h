#pragma once

#include "platform/assets/content_index.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/type_info.h"

#include <functional>

namespace cw {

/// Turns content into scenes, prefabs and assets on first use, and owns the last two for the rest of the run.
/// Game code goes through Resources. docs/content.md describes the files. Faulty content throws a DataError.
class AssetLibrary final : public SceneSource {
public:
    using Factory = std::function<std::unique_ptr<Asset>()>;
    using Importer = std::function<std::unique_ptr<Asset>(const std::string& name, const std::string& contents)>;

    explicit AssetLibrary(std::shared_ptr<ContentIndex> content);
    ~AssetLibrary() override;
    static AssetLibrary& Get() { return static_cast<AssetLibrary&>(SceneSource::Get()); }

    /// Offers an asset that code makes, such as a built-in mesh. Its class must be registered.
    void AddBuiltIn(const std::type_info& type, const std::string& name, Factory make);
    /// Offers each file "<folder>/<name><extension>" as the asset `name`.
    void AddImporter(const std::type_info& type, const std::string& folder, const std::string& extension,
                     const Importer& import);

    ContentIndex& Content() { return *content; }
    /// Null when there is none.
    Asset* FindAsset(const std::type_info& type, std::string_view name);
    GameObject* FindPrefab(std::string_view name);
    /// The nameless asset that a field describes in place; the same one for every reading of that node.
    Asset& InlineAsset(const TypeInfo& type, const Node& fields);
    /// The prefabs that something has asked for so far.
    std::vector<const GameObject*> LoadedPrefabs() const;
    /// Loads every prefab and asset, which shows that all of them are sound.
    void LoadEverything();
    /// Adds a list of objects, written as in a scene file, to the current scene and wakes them. Returns the roots.
    std::vector<Ref<GameObject>> AddToScene(const std::string& yaml);

    std::optional<std::string> SceneName(int buildIndex) const override;
    std::vector<std::unique_ptr<GameObject>> BuildScene(int buildIndex) override;

private:
    struct Entry {
        const TypeInfo* type;
        const Node* fields = nullptr;  ///< Null for an asset that `make` makes.
        Factory make;
        std::unique_ptr<Asset> asset;
    };

    void IndexDataFile(const Node& file);
    void AddEntry(const std::string& name, Entry entry);
    Asset& Load(const std::string& name, Entry& entry);

    std::shared_ptr<ContentIndex> content;
    std::map<int, std::string> scenes;
    std::multimap<std::string, Entry, std::less<>> assets;
    std::unordered_map<const Node*, Entry> inlineAssets;
    std::map<std::string, std::unique_ptr<GameObject>, std::less<>> prefabs;
};

}  // namespace cw
