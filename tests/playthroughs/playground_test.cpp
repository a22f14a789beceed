/*
 * Plays through what the yard hides beside its machines: the puzzle and its chest, the sandpit and
 * the hoop, blueprints, acorns and the shed. The helpers drive the player by walking, looking and
 * pressing keys, and the tests then read signs, paint and achievements. Most finds are meant to
 * last, so a restart often stands between the find and the final check. Objects are looked up
 * again after it, because the scene has been loaded anew.
 */
#include "economy/achievements/achievements.h"
#include "economy/items/item_definition.h"
#include "economy/progression/persistent_collectible.h"
#include "economy/progression/progression_registry.h"
#include "economy/progression/unlock_pickup.h"
#include "interaction/controller/hands.h"
#include "interaction/interactables/task_item_interactable.h"
#include "platform/online/achievement_service.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/scene_manager.h"
#include "platform/storage/player_prefs.h"
#include "platform/ui/ui_node.h"
#include "playthroughs/yard.h"
#include "support/pixels.h"

namespace cw {

namespace {

bool Earned(const Achievements::Entry& achievement)
{
    return AchievementService::Get().HasAchievement(std::string(achievement.id));
}

// Walks onto the pad and goes on in steps of 0.05 s until the player is higher than 3, for at most
// 40 steps or two seconds. The ASSERT at the end leaves only this helper; the calling test goes on
// after a failure.
void RideToLookout(YardPlayer& yard)
{
    const Vector3 pad = GameObject::Find("Lookout/Pad")->transform->Position();
    yard.GoTo(pad, 2);
    yard.LookAt(pad);
    for (int step = 0; step < 40 && yard.Position().y < 3; ++step)
        yard.Hold(KeyCode::W, 0.05f);
    ASSERT_GT(yard.Position().y, 3);
}

// Looks and presses from where the player already stands, without walking there. The height lifts
// the aim from the object's origin to the part that is to be hit.
void ReachFor(YardPlayer& yard, const GameObject& object, float height)
{
    yard.LookAt(object.transform->Position() + Vector3::Up * height);
    yard.Press(KeyCode::E);
}

TEST_F(Playthrough, PlaygroundPuzzleOpensTheChestWithTheGoldPaintForGood)
{
    YardPlayer yard{game};
    yard.Start();
    // Looks the mallet up at each call, since a restart replaces it.
    const auto malletPaint = [] {
        return GameObject::Find("Home/Hand/Wrist/Head")->GetComponent<Renderer>()->SharedMaterial()->Name();
    };
    for (const char* toadstool : {"Puzzle/First", "Puzzle/Second", "Puzzle/Third"})
        yard.Use(toadstool);
    // Three of the four toadstools must not be enough.
    EXPECT_FALSE(GameObject::Find("Chest/Open"));

    RideToLookout(yard);
    ReachFor(yard, *GameObject::Find("Puzzle/Fourth"), 0.6f);
    EXPECT_TRUE(Earned(Achievements::OneTime));
    // The typed word puts the player back on the ground at a known spot, which is also how the
    // blueprint test below gets down from the lookout.
    yard.Type("zoom");
    EXPECT_THAT(yard.Position(), IsNear(Vector3{0, 0, -20}, 0.2f));

    yard.Restart();
    EXPECT_TRUE(GameObject::Find("Playground/Welcome"));
    // The opened chest lasts over the restart, but the paint in it has not been taken yet, so the
    // mallet must still be red.
    EXPECT_EQ(malletPaint(), "red");
    yard.Use("Chest/Open/Paint");
    yard.Restart();
    EXPECT_EQ(malletPaint(), "gold");
}

TEST_F(Playthrough, PlaygroundCritterSitsInTheSandAndIsThrownThroughTheHoop)
{
    YardPlayer yard{game};
    yard.Start();
    yard.CatchCritter();
    const Vector3 spot{-17.6f, 0.84f, 2.6f};
    yard.GoTo({-17.6f, 0, 4.4f});
    yard.LookAt(spot);
    yard.Press(KeyCode::E);
    game.Run(0.5f);
    const auto sitter = FindObjectOfType<TaskItemInteractable>();
    ASSERT_TRUE(sitter);
    EXPECT_THAT(sitter->transform->Position(), IsNear(spot, 0.1f));
    // Picked up again, because the same critter is thrown next.
    ReachFor(yard, *sitter->gameObject, 0.3f);

    yard.GoTo(GameObject::Find("Hoop/Throwing line")->transform->Position());
    yard.LookAt(yard.WorldPositionOf("Hoop/Score"));
    EXPECT_EQ(yard.Read("Hoop/Score"), "Critters v You 3 : 0");
    yard.LookAt(GameObject::Find("Hoop/Ball")->transform->Position());
    // Too short a hold to throw: the critter must still be in hand. The hold of three seconds
    // below is long enough.
    yard.Hold(KeyCode::Mouse0, 0.4f);
    EXPECT_TRUE(Hands::AreFull());
    yard.Hold(KeyCode::Mouse0, 3);
    EXPECT_FALSE(Hands::AreFull());
    // The thrown critter is still in the yard, and there is exactly one of it.
    EXPECT_EQ(FindObjectsOfType<TaskItemInteractable>().size(), 1u);
    yard.LookAt(yard.WorldPositionOf("Hoop/Score"));
    EXPECT_EQ(yard.Read("Hoop/Score"), "Critters v You 3 : 1");
    EXPECT_TRUE(Earned(Achievements::Wired));
}

TEST_F(Playthrough, SecretsAllTenBlueprintsCanBeReachedAndStayFound)
{
    YardPlayer yard{game};
    yard.Start({.money = 100});
    const auto blueprints = FindObjectsOfType<UnlockPickup>();
    ASSERT_EQ(blueprints.size(), 10u);
    for (const Ref<UnlockPickup>& blueprint : blueprints) {
        EXPECT_FALSE(Earned(Achievements::AllPickups));
        // A blueprint may have no item. For those only IsUnlocked on the blueprint itself is
        // checked, after the find.
        EXPECT_FALSE(blueprint->item && blueprint->item->IsUnlocked());
        // Anything higher than 3 is up on the lookout and has to be reached by the pad, then left
        // again before the next one.
        if (blueprint->transform->Position().y > 3) {
            RideToLookout(yard);
            ReachFor(yard, *blueprint->gameObject, 0.9f);
            yard.Type("zoom");
        } else {
            yard.Use(blueprint->gameObject);
        }
        EXPECT_TRUE(blueprint->IsUnlocked()) << blueprint->Name();
    }
    EXPECT_TRUE(Earned(Achievements::AllPickups));
    // Buying the turret shows that a found blueprint also opens its item in the shop.
    yard.Buy("turret");

    yard.Restart();
    EXPECT_FALSE(FindObjectOfType<UnlockPickup>());
    for (const char* ornament : {"Ornaments/Balloons", "Ornaments/Statue", "Ornaments/Pinwheel"})
        EXPECT_TRUE(GameObject::Find(ornament)) << ornament;
}

TEST_F(Playthrough, SecretsAcornsAddUpAcrossARestartAndEachFindSaysHowMany)
{
    YardPlayer yard{game};
    yard.Start();
    for (int left = 5; left > 0; --left) {
        // With two left, three have been found. The restart here shows that the count is carried
        // on and not begun again.
        if (left == 2)
            yard.Restart();
        // Looked up afresh each time, since a found acorn is gone and the restart replaces the
        // rest.
        const auto acorns = FindObjectsOfType<PersistentCollectible>();
        ASSERT_EQ(std::ssize(acorns), left);
        EXPECT_FALSE(Earned(Achievements::AllCollectibles));
        yard.Use(acorns.front()->gameObject);
        // Long enough to be read, and it says how far the hunt has come.
        game.Run(5);
        // With five left before the find it reads 1/5, and with one left 5/5.
        EXPECT_TRUE(yard.Sees(Format("A golden acorn! Found under the yard's trees: {}/5", 6 - left)));
    }
    EXPECT_TRUE(Earned(Achievements::AllCollectibles));
}

// A notice at the foot of the screen reaches over the corner where the mallet is held. None lets it show through.
TEST_F(Playthrough, SecretsNoticeOverTheMalletHidesItWhole)
{
    // The notice lies over the corner where the mallet is held, so the test needs a drawn frame
    // and not only the state of the widgets.
    YardPlayer yard{game};
    yard.Start({.graphics = true});
    yard.Use(FindObjectsOfType<PersistentCollectible>().front()->gameObject);
    game.Run(0.5f);
    const Bitmap frame = yard.SaveFrame("acorn_notice_over_the_mallet");
    const UiNode notice = *UiNode::Of(*GameObject::Find("Finds/Notice"));
    // The notice's box on the drawn surface. The strip tested below is 24 pixels wide and 16 high,
    // from 40 to 16 pixels short of the right edge, and a single pixel of another colour fails it.
    const Rect box = notice.toSurface.Map(notice.rect);
    // Inside the border, past the end of the words, where the mallet's head is behind.
    for (int x = Mathf::FloorToInt(box.Max().x) - 40; x < Mathf::FloorToInt(box.Max().x) - 16; ++x)
        for (int y = Mathf::FloorToInt(box.Center().y) - 8; y < Mathf::FloorToInt(box.Center().y) + 8; ++y)
            ASSERT_THAT(frame.At(x, y), IsColor(0xff, 0xf6, 0xe3)) << x << ", " << y;
}

TEST_F(Playthrough, ShedSideDoorSkipsTheChores)
{
    game.Start(1);
    player.WalkTo({-1.5f, 0, -1});
    // Pressed away from the door, the key must do nothing. Were it to leave the shed here, the
    // prompt looked for next would not come up.
    player.Press(KeyCode::F);
    EXPECT_FALSE(player.Shows("Slip out"));
    player.LookAt({-4, 1.3f, 0});
    game.Step();
    EXPECT_TRUE(player.Sees("Slip out"));
    player.Press(KeyCode::F);
    EXPECT_EQ(SceneManager::ActiveSceneIndex(), YardPlayer::Scene);
}

TEST_F(Playthrough, ShedVisitedAgainFromTheYardShowsTheFullShelfAndTheWayOut)
{
    YardPlayer yard{game};
    yard.Start();
    // The step stored for the shed is 1 and no chore is done in this test, yet the shelf must be
    // full on the visit.
    PlayerPrefs::SetInt(ProgressionRegistry::StepKey(1), 1);
    yard.GoTo({0, 0, -29.5f});
    yard.LookAt({0, 1.15f, -31.2f});
    // The way into the shed is a held key, not a tap.
    yard.Hold(KeyCode::E, 1.3f);
    game.Run(1);
    ASSERT_EQ(SceneManager::ActiveSceneIndex(), 1);
    EXPECT_TRUE(yard.Sees("On the shelf: 3/3"));
    EXPECT_TRUE(yard.Sees("All tidy! The green door leads out to your yard."));
}

}  // namespace

}  // namespace cw
