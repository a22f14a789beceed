#include "platform/assets/asset_library.h"
#include "support/game_test.h"

namespace cw {
namespace {

using ShippedContent = GameTest;

TEST_F(ShippedContent, EveryPrefabAndAssetLoads)
{
    game.Start();
    AssetLibrary::Get().LoadEverything();
}

TEST_F(ShippedContent, EverySceneRunsWithoutAnError)
{
    game.Start();
    for (int scene = 0; SceneManager::SceneExists(scene); ++scene) {
        SceneManager::LoadSceneNow(scene);
        game.Run(1);
        EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "in scene " << scene;
    }
}

/// Taken before any test has registered a probe of its own.
const std::vector<const TypeInfo*>& ShippedComponents()
{
    static const auto components = [] {
        RunningGame().Start();
        std::vector<const TypeInfo*> found;
        for (const TypeInfo& type : TypeInfo::All())
            if (type.isComponent && type.create && *type.cppType != typeid(Behaviour))
                found.push_back(&type);
        return found;
    }();
    return components;
}

class BeforeAnyTest : public testing::Environment {
    void SetUp() override { ShippedComponents(); }
};

const testing::Environment* const beforeAnyTest = testing::AddGlobalTestEnvironment(new BeforeAnyTest);

TEST_F(ShippedContent, EveryComponentIsPlacedOrMadeByCode)
{
    // Diagnostics, which a developer adds to an object for a while.
    const std::set<std::string> exceptions = {
        "DestroyTracer",        // Logs who destroyed an object.
        "LifecycleLogger",      // Logs an object's messages.
        "SaveDebugTester",      // Logs why an object is or is not saved.
        "SaveRecordInspector",  // Logs what an object's record holds.
        "EmptyBehaviour",       // Stands in where a behaviour is asked for.
    };

    game.Start();
    std::set<std::string> placed;
    const auto count = [&](const std::vector<Ref<Component>>& components) {
        for (const Ref<Component>& component : components)
            placed.insert(component->Type().name);
    };
    for (int scene = 0; SceneManager::SceneExists(scene); ++scene) {
        for (const auto& root : AssetLibrary::Get().BuildScene(scene))
            count(root->GetComponentsInChildren<Component>(Include::Inactive));
        SceneManager::LoadSceneNow(scene);
        game.Run(0.5f);
        count(FindObjectsOfType<Component>(Include::Inactive));
    }
    // Loading the scenes has loaded just those prefabs that they, or their assets, refer to.
    for (const GameObject* prefab : AssetLibrary::Get().LoadedPrefabs())
        count(prefab->GetComponentsInChildren<Component>(Include::Inactive));

    for (const TypeInfo* type : ShippedComponents())
        EXPECT_NE(placed.contains(type->name), exceptions.contains(type->name)) << type->name;
}

// A class registered without its true base would silently lack that base's fields and operations.
TEST_F(ShippedContent, EveryComponentIsRegisteredWithItsBase)
{
    const auto shelf = game.Add("- active: false");
    for (const TypeInfo& type : TypeInfo::All()) {
        if (!type.isComponent || !type.create)
            continue;
        const auto component = shelf->AddComponent(type);
        for (const TypeInfo& other : TypeInfo::All())
            if (other.isInstance && other.isInstance(*component)) {
                EXPECT_TRUE(type.Is(*other.cppType)) << type.name << " derives from " << other.name;
            }
    }
}

}  // namespace
}  // namespace cw
