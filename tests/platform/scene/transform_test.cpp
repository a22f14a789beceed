#include "support/running_game.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

constexpr const char* Family = R"(
- name: Root
  children:
    - name: Arm
      position: [1, 0, 0]
      children:
        - {name: Hand, position: [0, 1, 0]}
- {name: Other, position: [0, 0, 5]})";

/// A move skips the children whose poses nobody has read since the last move, so every order of reads and moves must
/// still leave each descendant where its ancestors put it.
TEST(TransformPose, ADescendantFollowsEveryMoveOfItsAncestorsWhicheverPosesWereReadBetween)
{
    struct Case {
        const char* name;
        std::vector<const char*> readBeforeEachMove;  ///< Paths below the root.
    };
    const std::vector<Case> cases = {
        {"nothing read", {}},
        {"only the root read", {""}},
        {"only the middle read", {"Arm"}},
        {"only the leaf read", {"Arm/Hand"}},
        {"the root and the leaf read", {"", "Arm/Hand"}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        RunningGame game;
        const Ref<Transform> root = game.Add(Family)->transform;
        const Ref<Transform> arm = root->Find("Arm");
        const Ref<Transform> hand = root->Find("Arm/Hand");
        const auto readAll = [&] {
            for (const char* path : each.readBeforeEachMove)
                (void)root->Find(path)->Position();
        };
        EXPECT_EQ(hand->Position(), Vector3(1, 1, 0));

        for (int step = 1; step <= 3; ++step) {
            readAll();
            root->SetPosition({10.0f * static_cast<float>(step), 0, 0});
            EXPECT_EQ(hand->Position(), Vector3(10.0f * static_cast<float>(step) + 1, 1, 0)) << "step " << step;
            readAll();
            root->SetPosition({0, 0, 0});
            readAll();
            arm->SetLocalPosition({2, 0, 0});
            readAll();
            root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
            EXPECT_NEAR(hand->Position().x, -1, 1e-5f) << "step " << step;
            EXPECT_NEAR(hand->Position().y, 2, 1e-5f) << "step " << step;
            root->SetLocalRotation(Quaternion::Identity);
            arm->SetLocalPosition({1, 0, 0});
        }
    }
}

TEST(TransformPose, AChildThatChangesParentsFollowsTheNewOneAfterItsPoseWasRead)
{
    RunningGame game;
    const Ref<Transform> root = game.Add(Family)->transform;
    const Ref<Transform> hand = root->Find("Arm/Hand");
    const Ref<Transform> other = GameObject::Find("Other")->transform;
    EXPECT_EQ(hand->Position(), Vector3(1, 1, 0));
    EXPECT_EQ(other->Position(), Vector3(0, 0, 5));

    hand->SetParent(other, false);
    EXPECT_EQ(hand->Position(), Vector3(0, 1, 5));
    other->SetPosition({0, 0, 7});
    EXPECT_EQ(hand->Position(), Vector3(0, 1, 7));
    root->SetPosition({50, 0, 0});
    EXPECT_EQ(hand->Position(), Vector3(0, 1, 7));
    other->SetPosition({3, 0, 7});
    EXPECT_EQ(hand->Position(), Vector3(3, 1, 7));
}

}  // namespace
}  // namespace cw
