/*
 * Indexes content by name at construction and builds the objects behind the names when they are
 * first asked for. Data files, code and importers all feed one table of entries, from which
 * FindAsset has Load make the asset; assets written in place have their own table but pass through
 * Load too. Prefabs and scenes are built by ObjectBuilder instead. Entries point at nodes that the
 * content index owns, so the library holds on to that index.
 */
#include "platform/assets/asset_library.h"

#include "platform/assets/object_builder.h"
#include "platform/assets/resources.h"
#include "platform/scene/layers.h"
#include "platform/scene/runtime/world.h"

#include <charconv>

namespace cw {
namespace {

std::vector<std::string> ReadLayerNames(const Node& file)
{
    if (file.Items().size() > Layers::Count)
        file.Fail("too many layers");
    std::vector<std::string> names;
    for (const Node& item : file.Items())
        names.push_back(item.Scalar());
    return names;
}

}  // namespace

AssetLibrary::AssetLibrary(std::shared_ptr<ContentIndex> index) : content(std::move(index))
{
    Layers::SetNames(ReadLayerNames(content->Yaml("layers.yaml")));
    for (const std::string& name : content->List("data/", ".yaml"))
        IndexDataFile(content->Yaml(Format("data/{}.yaml", name)));
    for (const std::string& name : content->List("scenes/", ".yaml")) {
        int buildIndex = 0;
        const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), buildIndex);
        // "2_cave" gets build index 2. A name without a leading number and underscore is left out,
        // so no index leads to it. "2_cave" and "02_mine" both parse to 2 and clash.
        if (error == std::errc() && *end == '_' && !scenes.emplace(buildIndex, name).second)
            throw DataError(Format("scenes/{}.yaml: another scene has the same build index", name));
    }
}

AssetLibrary::~AssetLibrary() = default;

void AssetLibrary::IndexDataFile(const Node& file)
{
    for (const Node& group : file.Entries()) {
        // The outer key names the class and each key below it an asset of that class. Only the
        // node is noted here; its fields are read in Load.
        const TypeInfo* type = TypeInfo::Find(group.key);
        if (!type || !type->isAsset || !type->create)
            group.Fail("there is no such class of asset");
        for (const Node& fields : group.Entries())
            AddEntry(fields.key, {.type = type, .fields = &fields});
    }
}

void AssetLibrary::AddBuiltIn(const std::type_info& type, const std::string& name, Factory make)
{
    AddEntry(name, {.type = &TypeInfo::Get(type), .make = std::move(make)});
}

void AssetLibrary::AddImporter(const std::type_info& type, const std::string& folder, const std::string& extension,
                               const Importer& import)
{
    // The folder is listed now, but each file is read only when its asset is made. The lambda
    // outlives this call, so it holds copies of the importer, name and path.
    for (const std::string& name : content->List(folder + '/', extension))
        AddBuiltIn(type, name, [this, import, name, path = Format("{}/{}{}", folder, name, extension)] {
            return import(name, content->Text(path));
        });
}

void AssetLibrary::AddEntry(const std::string& name, Entry entry)
{
    // Assets of different classes may share a name; only the same class twice is an error. It is
    // reported at a content node if either entry has one.
    for (auto [other, end] = assets.equal_range(name); other != end; ++other) {
        if (other->second.type != entry.type)
            continue;
        const std::string problem = Format("there is more than one {} \"{}\"", entry.type->name, name);
        if (const Node* where = entry.fields ? entry.fields : other->second.fields)
            where->Fail(problem);
        throw DataError(problem);
    }
    assets.emplace(name, std::move(entry));
}

Asset* AssetLibrary::FindAsset(const std::type_info& type, std::string_view name)
{
    // Equal keys keep their order of insertion, so the first entry added that passes Is wins.
    for (auto [entry, end] = assets.equal_range(name); entry != end; ++entry)
        if (entry->second.type->Is(type))
            return &Load(entry->first, entry->second);
    return nullptr;
}

Asset& AssetLibrary::InlineAsset(const TypeInfo& type, const Node& fields)
{
    if (!type.create)
        fields.Fail(Format("a {} cannot be written in place", type.name));
    // Reading the fields may add further entries to this map. The reference stays valid, as an
    // unordered_map does not move its elements.
    return Load(type.name, inlineAssets.try_emplace(&fields, Entry{.type = &type, .fields = &fields}).first->second);
}

Asset& AssetLibrary::Load(const std::string& name, Entry& entry)
{
    if (entry.asset)
        return *entry.asset;
    // Stored before its fields are read, since they may lead back to it.
    entry.asset =
        entry.fields ? std::unique_ptr<Asset>(static_cast<Asset*>(entry.type->create().release())) : entry.make();
    entry.asset->SetName(name);
    if (entry.fields) {
        try {
            ContentReader reader(*this);
            Object* asset = entry.asset.get();
            entry.type->ReadFields(*entry.fields, asset, reader);
            entry.type->FinishReading(*entry.fields, asset, reader);
        } catch (const DataError&) {
            // Otherwise the next Load would hand out the half-read asset as if it were complete.
            entry.asset.reset();
            throw;
        }
    }
    return *entry.asset;
}

GameObject* AssetLibrary::FindPrefab(std::string_view name)
{
    if (const auto loaded = prefabs.find(name); loaded != prefabs.end())
        return loaded->second.get();
    const std::string path = Format("prefabs/{}.yaml", name);
    if (!content->Contains(path))
        return nullptr;

    ObjectBuilder builder(*this);
    // Stored before ReadFields, so that a path in the prefab that leads back to itself finds this
    // object instead of building it anew without end.
    const auto entry = prefabs.emplace(name, builder.BuildPrefab(content->Yaml(path))).first;
    try {
        builder.ReadFields();
    } catch (const DataError&) {
        prefabs.erase(entry);
        throw;
    }
    return entry->second.get();
}

std::vector<const GameObject*> AssetLibrary::LoadedPrefabs() const
{
    std::vector<const GameObject*> loaded;
    for (const auto& [name, prefab] : prefabs)
        loaded.push_back(prefab.get());
    return loaded;
}

void AssetLibrary::LoadEverything()
{
    for (auto& [name, entry] : assets)
        Load(name, entry);
    for (const std::string& name : content->List("prefabs/", ".yaml"))
        FindPrefab(name);
}

std::vector<Ref<GameObject>> AssetLibrary::AddToScene(const std::string& yaml)
{
    // Named after its text, so that the same objects are parsed only once.
    const std::string path = Format("text {:x}", std::hash<std::string>{}(yaml));
    // Adding the text again would discard its parsed nodes, whose addresses are the keys of
    // `inlineAssets`.
    if (!content->Contains(path))
        content->AddText(path, yaml);
    return World::Get().Adopt(ObjectBuilder(*this).BuildScene(content->Yaml(path)));
}

std::optional<std::string> AssetLibrary::SceneName(int buildIndex) const
{
    const auto scene = scenes.find(buildIndex);
    if (scene == scenes.end())
        return std::nullopt;
    // Cuts at the first underscore only: "3_old_mill" becomes "old_mill".
    return scene->second.substr(scene->second.find('_') + 1);
}

std::vector<std::unique_ptr<GameObject>> AssetLibrary::BuildScene(int buildIndex)
{
    // An unknown index throws std::out_of_range here, not a DataError; SceneName tells beforehand
    // whether it exists.
    return ObjectBuilder(*this).BuildScene(content->Yaml(Format("scenes/{}.yaml", scenes.at(buildIndex))));
}

Ref<Asset> Resources::LoadAsset(const std::type_info& type, std::string_view name)
{
    return AssetLibrary::Get().FindAsset(type, name);
}

Ref<GameObject> Resources::LoadPrefab(std::string_view name)
{
    return AssetLibrary::Get().FindPrefab(name);
}

}  // namespace cw
