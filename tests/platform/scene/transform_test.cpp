/*
 * Checks that world poses stay right although moves are not always passed down at once, and that
 * observers hear of changes in a fixed order. Reading a pose is part of the test input here: it
 * decides whether the next move has to be passed on to children and observers. The tests therefore
 * interleave reads and moves on one small family of objects.
 */
#include "platform/scene/layers.h"
#include "support/running_game.h"

#include <gtest/gtest.h>

namespace cw {
namespace {

// Hand's world position starts at (1, 1, 0), from Arm's (1, 0, 0) and its own (0, 1, 0). Other is
// a separate root.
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
        // The empty path stands for the root itself.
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

        // Later rounds repeat the same moves, but start from whatever the previous round left read
        // or unread.
        for (int step = 1; step <= 3; ++step) {
            readAll();
            root->SetPosition({10.0f * static_cast<float>(step), 0, 0});
            EXPECT_EQ(hand->Position(), Vector3(10.0f * static_cast<float>(step) + 1, 1, 0)) << "step " << step;
            readAll();
            // No check follows this move or the next one, so in the case that reads nothing
            // several moves pile up before Hand is looked at.
            root->SetPosition({0, 0, 0});
            readAll();
            arm->SetLocalPosition({2, 0, 0});
            readAll();
            root->SetLocalRotation(Quaternion::Euler(0, 0, 90));
            // With Arm at (2, 0, 0), Hand lies at (2, 1, 0) before the turn. A turn of 90 degrees
            // about z takes (x, y) to (-y, x), which gives (-1, 2).
            EXPECT_NEAR(hand->Position().x, -1, 1e-5f) << "step " << step;
            EXPECT_NEAR(hand->Position().y, 2, 1e-5f) << "step " << step;
            // Puts turn and offset back, so the expected values hold for the next round as well.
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

    // With false the local position (0, 1, 0) is kept instead of the world one, so Hand jumps to
    // (0, 1, 5).
    hand->SetParent(other, false);
    EXPECT_EQ(hand->Position(), Vector3(0, 1, 5));
    other->SetPosition({0, 0, 7});
    EXPECT_EQ(hand->Position(), Vector3(0, 1, 7));
    // Hand's pose has just been read, so a link left behind in the old family would show here as a
    // move.
    root->SetPosition({50, 0, 0});
    EXPECT_EQ(hand->Position(), Vector3(0, 1, 7));
    other->SetPosition({3, 0, 7});
    EXPECT_EQ(hand->Position(), Vector3(3, 1, 7));
}

/// Observers are told in the order in which they came, whichever of them leave, and a change of layer is told apart.
TEST(TransformPose, TellsItsObserversOfMovesAndLayersInTheOrderInWhichTheyCameWhicheverLeave)
{
    struct Observer final : TransformObserver {
        std::string name;
        std::vector<std::string>* heard;

        Observer(std::string label, std::vector<std::string>& log) : name(std::move(label)), heard(&log) {}
        void OnTransformChanged() override { heard->push_back(name); }
        void OnLayerChanged() override { heard->push_back(name + " layer"); }
    };
    // Leaves OnLayerChanged as the base has it, which passes a layer change on as an ordinary
    // change.
    struct Plain final : TransformObserver {
        int changes = 0;
        void OnTransformChanged() override { ++changes; }
    };

    RunningGame game;
    const Ref<Transform> root = game.Add(Family)->transform;
    std::vector<std::string> heard;
    Observer first("first", heard), second("second", heard), third("third", heard);
    const auto move = [&] {
        heard.clear();
        // Position() is read for its effect as well as its value: without a read since the last
        // move the observers would hear nothing. The log is returned as a copy, and the original
        // keeps its entries for later checks.
        root->SetPosition(root->Position() + Vector3::Right);
        return heard;
    };
    using Heard = std::vector<std::string>;

    EXPECT_EQ(move(), Heard{});
    root->AddObserver(first);
    root->AddObserver(second);
    root->AddObserver(third);
    EXPECT_EQ(move(), (Heard{"first", "second", "third"}));
    // Until the pose is read again, further moves go untold.
    root->SetPosition({});
    EXPECT_EQ(heard, (Heard{"first", "second", "third"}));

    root->RemoveObserver(first);
    EXPECT_EQ(move(), (Heard{"second", "third"}));
    // One that leaves and returns goes to the end of the line and does not get its old place back.
    root->AddObserver(first);
    EXPECT_EQ(move(), (Heard{"second", "third", "first"}));
    root->RemoveObserver(third);
    EXPECT_EQ(move(), (Heard{"second", "first"}));
    root->RemoveObserver(second);
    root->RemoveObserver(first);
    EXPECT_EQ(move(), Heard{});

    root->AddObserver(second);
    root->AddObserver(first);
    heard.clear();
    root->gameObject->SetLayer(Layers::IgnoreRaycast);
    // Setting the layer that the object already has tells nobody, so each observer is expected
    // only once.
    root->gameObject->SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(heard, (Heard{"second layer", "first layer"}));
    // The observers are locals declared after the game and so are destroyed before it. Each has to
    // leave first, or the transform would be left holding a dead one.
    root->RemoveObserver(second);
    root->RemoveObserver(first);

    // One that does not tell a change of layer apart hears it as any other.
    Plain plain;
    root->AddObserver(plain);
    root->gameObject->SetLayer(Layers::Default);
    EXPECT_EQ(plain.changes, 1);
    root->RemoveObserver(plain);
}

}  // namespace
}  // namespace cw
