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
