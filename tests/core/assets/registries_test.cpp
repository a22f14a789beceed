/*
 * Checks the lookups that turn names, keys and prefabs into objects: the name registry, the prefab
 * registry, the pool and the tool settings. Most tests build a small list with duplicates and
 * empty entries and compare what comes back. The prefab test instead walks the shipped content, so
 * a newly added prefab is covered without a change here.
 */
#include "core/assets/named_asset_registry.h"
#include "core/assets/prefab_pool.h"
#include "core/assets/prefab_registry.h"
#include "core/assets/tool_settings_asset.h"
#include "core/save/saveable_entity.h"
#include "platform/assets/resources.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

using Registries = GameTest;

TEST_F(Registries, TheLaterOfTwoNamesIsFoundAndEmptyEntriesNeverAre)
{
    game.Start();
    ItemDefinition first, second, unlisted;
    unlisted.SetName("stray");
    NamedAssetRegistry registry;
    // Get passes over the last entry, which has no asset, and takes the second. Names drop the
    // empty one and assets the null one, so each list has three, while Count takes all four.
    registry.entries = {{"wheel", first}, {"wheel", second}, {"", first}, {"wheel", nullptr}};

    EXPECT_EQ(registry.Get("wheel"), &second);
    EXPECT_FALSE(registry.Contains(""));
    EXPECT_EQ(registry.GetName(first), "wheel");
    // An asset that no entry lists falls back to its own name.
    EXPECT_EQ(registry.GetName(unlisted), "stray");
    EXPECT_THAT(registry.GetAllNames(), SizeIs(3));
    EXPECT_THAT(registry.GetAllAssets(), SizeIs(3));
    EXPECT_EQ(registry.Count(), 4);
}

/// A saved object whose key leads nowhere would be lost at the next load, with nothing to show for it until then.
TEST_F(Registries, EveryShippedSaveablePrefabCanBeMadeAgainFromItsKey)
{
    game.Start();
    for (const std::string& name : game.options.content->List("prefabs/", ".yaml")) {
        const auto entity = Resources::LoadPrefab(name)->GetComponent<SaveableEntity>();
        if (!entity || entity->PrefabKey().empty())
            continue;
        const Ref<GameObject> listed = PrefabRegistry::Instance()->Get(entity->PrefabKey());
        EXPECT_TRUE(listed && listed->ActiveSelf() && listed->GetComponent<SaveableEntity>()) << name;
        // An id stored in the prefab would be shared by everything made from it.
        EXPECT_EQ(entity->Id(), "") << name;
    }
}

TEST_F(Registries, ThePoolReusesInReleaseOrderAndSkipsTheDestroyed)
{
    game.AddContent("prefabs/pooled.yaml", "name: Pooled");
    game.Start();
    const auto prefab = Resources::LoadPrefab("pooled");
    const std::array copies{PrefabPool::Get(prefab), PrefabPool::Get(prefab), PrefabPool::Get(prefab)};
    // Released as 1, 2, 0; with 1 destroyed, the pool hands out 2 and then 0, and has to make the
    // third anew.
    for (const int index : {1, 2, 0})
        PrefabPool::Release(copies[index]);
    EXPECT_FALSE(copies[0]->ActiveSelf());
    DestroyImmediate(copies[1]);

    EXPECT_EQ(PrefabPool::Get(prefab), copies[2]);
    EXPECT_EQ(PrefabPool::Get(prefab), copies[0]);
    EXPECT_TRUE(copies[0]->ActiveSelf());
    // Release parks an object at -5000 and Get leaves it there, so the caller must place it. A new
    // copy starts at 0.
    EXPECT_EQ(copies[0]->transform->Position().y, -5000);
    EXPECT_EQ(PrefabPool::Get(prefab)->transform->Position().y, 0);
    EXPECT_ANY_THROW(PrefabPool::Release(GameObject::Create("Stranger")));
}

TEST_F(Registries, ToolSettingsMigrateTheirLegacyListOnce)
{
    const auto object = game.Add("- name: Prop");
    ToolSettingsAsset settings;
    settings.entries = {{object, false}};
    settings.legacyObjects = {object, nullptr};
    settings.MigrateLegacyObjects();
    settings.MigrateLegacyObjects();
    // Entry 0 is switched off. The two old objects, the null one included, become entries 1 and 2,
    // and the second call adds nothing.
    EXPECT_THAT(settings.GetEnabledEntries(), ElementsAre(&settings.entries.at(1), &settings.entries.at(2)));
}

}  // namespace
}  // namespace cw
