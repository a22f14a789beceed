/*
 * Checks when a navigation mesh is rebuilt, by switching a block on or off and asking whether the
 * floor beneath it can be walked on. The answer changes when a rebuild has finished and not when
 * the block changes, so the tests can tell how long a request was held back.
 */
#include "platform/navigation/nav_mesh.h"
#include "support/game_test.h"
#include "world/navigation/nav_mesh_rebaker.h"

namespace cw {
namespace {

class Rebaker : public GameTest {
protected:
    Ref<GameObject> block;

    /// `component` joins a surface over a floor with a block in its middle.
    void Build(const std::string& component)
    {
        block = game.Add(R"(
- {name: Block, scale: 3, boxCollider: {}}
- {name: Floor, position: [0, -0.5, 0], scale: [20, 1, 20], boxCollider: {}}
- {name: Surface, components: {NavMeshSurface: {layers: Default}, )" +
                         component + "}}");
        game.Step();
    }

    // The block reaches 1.5 from the middle, so a search radius of 0.2 cannot find the floor
    // beside it.
    static bool MiddleIsWalkable() { return NavMesh::SamplePosition({}, 0.2f).has_value(); }
    bool MiddleIsWalkableAfter(float seconds)
    {
        game.Run(seconds);
        return MiddleIsWalkable();
    }
};

TEST_F(Rebaker, RebuildsOnceHalfASecondAfterTheLastRequest)
{
    Build("NavMeshRebaker: {surface: ., updateAsync: false}");
    block->SetActive(false);
    // The requests come 0.2 s apart. Counted from the first, the rebuild would fall inside the
    // third wait, so each request must start the delay anew.
    for (int i = 0; i < 3; ++i) {
        NavMeshRebaker::Instance()->RequestRebuild();
        EXPECT_FALSE(MiddleIsWalkableAfter(0.2f));
    }
    EXPECT_FALSE(MiddleIsWalkableAfter(0.25f));
    // This is 0.55 s after the last request, and the check before it was at 0.45 s.
    EXPECT_TRUE(MiddleIsWalkableAfter(0.1f));
    block->SetActive(true);
    EXPECT_TRUE(MiddleIsWalkableAfter(2));
}

TEST_F(Rebaker, HoldsARequestBackWhileAnUpdateRuns)
{
    Build("NavMeshRebaker: {surface: .}");
    block->SetActive(false);
    // The update works with the scene as it is now, so switching the block on in the next line
    // does not affect its result.
    NavMeshRebaker::Instance()->RebuildNow();
    block->SetActive(true);
    NavMeshRebaker::Instance()->RequestRebuild();
    // Half a second each: the first update, the delay, the second update.
    EXPECT_TRUE(MiddleIsWalkableAfter(0.6f));
    EXPECT_TRUE(MiddleIsWalkableAfter(0.8f));
    // The second result arrives at about 1.5 s, between the checks at 1.4 s and 1.6 s. A delay
    // that ran alongside the first update would bring it at about 1 s.
    EXPECT_FALSE(MiddleIsWalkableAfter(0.2f));
}

TEST_F(Rebaker, OnlyCollectsRequestsBeforeItsFirstBuild)
{
    Build("NavMeshRebaker: {surface: ., buildOnStart: false}");
    block->SetActive(false);
    NavMeshRebaker::Instance()->RequestRebuild();
    EXPECT_FALSE(MiddleIsWalkableAfter(2));
    // No time passes before the next check, so this build has to be complete when the call
    // returns.
    NavMeshRebaker::Instance()->BuildNow();
    EXPECT_TRUE(MiddleIsWalkable());
}

TEST_F(Rebaker, BakeHelperBakesWithoutItsObjectsAndThenWithThem)
{
    // The null entry must be skipped. The second bake, with the block back in place, falls between
    // 4.9 s and 5.1 s.
    Build("NavMeshBakeHelper: {surface: ., hiddenObjects: [/Block, null]}");
    EXPECT_TRUE(MiddleIsWalkableAfter(4.9f));
    EXPECT_FALSE(MiddleIsWalkableAfter(0.2f));
    EXPECT_TRUE(block->ActiveSelf());
}

}  // namespace
}  // namespace cw
