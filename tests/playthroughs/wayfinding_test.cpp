/*
 * Checks that the yard's signposts and goals lead a player the right way. The expected direction
 * comes from the navigation mesh: a board's words are looked up as a place, a path is calculated
 * there from the foot of its post, and the arrow's angle is compared with the first stretch of
 * that path. Directions are flattened to the ground before they are compared, so the height of a
 * board or target does not matter. The last test deals with goals instead, and with what does and
 * does not meet them.
 */
#include "platform/navigation/nav_mesh.h"
#include "platform/physics/physics.h"
#include "platform/rendering/camera.h"
#include "platform/ui/text.h"
#include "playthroughs/yard.h"

#include <map>

namespace cw {
namespace {

using testing::Contains;

// The sum of the three gate prices, 900, so a player who starts with it and opens all three ends
// with exactly 0.
constexpr float GatePrice = 200 + 300 + 400;
/// How far along the way an arrow must agree with it.
constexpr float LeadLength = 5;
// Eighths are 45 degrees apart, so the best arrow is at most 22.5 degrees off and passes easily,
// while one pointing sideways or back fails.
constexpr float ArrowTolerance = 50;  ///< Degrees: the arrows go by eighths of a turn.

Vector3 PositionOf(std::string_view path)
{
    const Ref<GameObject> object = GameObject::Find(path);
    if (!object)
        throw std::runtime_error(Format("There is no '{}'", path));
    return object->transform->Position();
}

Vector3 Flat(Vector3 v)
{
    return Vector3::ProjectOnPlane(v, Vector3::Up);
}

/// The way that an agent would set off on, from the foot of a post.
Vector3 LeadOfTheWay(Vector3 from, Vector3 to)
{
    // Walks the path's corners, using up the lead length leg by leg. With legs of 3 and 4, the
    // first leaves 2 to go, so the result is the point 2 along the second leg, as an offset from
    // the start. A corner equal to the start uses up nothing, and a path shorter than the lead
    // length gives its last corner.
    Vector3 at = from;
    float left = LeadLength;
    for (const Vector3 corner : NavMesh::CalculatePath(from, to)) {
        const float leg = Flat(corner - at).Magnitude();
        if (leg >= left)
            return Flat(at + Flat(corner - at).Normalized() * left - from);
        left -= leg;
        at = corner;
    }
    return Flat(at - from);
}

Vector3 NearestGate(Vector3 point)
{
    Vector3 nearest;
    // Comparing equal to Vector3{} means that no gate has been chosen yet, so this relies on no
    // gate standing at the origin. On a tie the earlier gate stays.
    for (const char* gate : {"/Gate 200", "/Gate 300", "/Gate 400"})
        if (nearest == Vector3{} || Flat(PositionOf(gate) - point).Magnitude() < Flat(nearest - point).Magnitude())
            nearest = PositionOf(gate);
    return nearest;
}

/// Where each board's words lead, seen from where the post stands.
Vector3 Destination(const std::string& words, Vector3 post)
{
    // Aims 2 short of the gate in z, on the yard's side of it.
    const Vector3 beforeTheGate{0, 0, -2};
    // The values are functions so that just the place asked for is looked up: PositionOf throws
    // for a missing object, which would otherwise fail boards that have nothing to do with it. The
    // keys must match the boards' text exactly.
    const std::map<std::string, std::function<Vector3()>> places = {
        {"Way out", [&] { return NearestGate(post) + beforeTheGate; }},
        {"Gates", [&] { return NearestGate(post) + beforeTheGate; }},
        {"Fluff works 200", [] { return PositionOf("/Gate 200"); }},
        {"Felt mill 300", [] { return PositionOf("/Gate 300"); }},
        {"Toy factory 400", [] { return PositionOf("/Gate 400"); }},
        {"Plaza and shop", [] { return PositionOf("/Shop stall"); }},
        {"Console and shop", [] { return PositionOf("/Console"); }},
        {"Delivery pad", [] { return PositionOf("/Delivery pad"); }},
        {"Arena entrance",
         [] {
             return PositionOf("/Arena/Terminal") + Vector3{0, 0, -2};
         }},
        {"Race track", [] { return PositionOf("/Race/Desk"); }},
        {"Flyer pad", [] { return PositionOf("/Flyer pad"); }},
        {"Build floor",
         [] {
             return Vector3{0, 0, 0};
         }},
        {"Meadow", [] { return PositionOf("/Meadow/Glade"); }},
        {"Playground", [] { return PositionOf("/Playground/Sand"); }},
    };
    const auto place = places.find(words);
    // A board with new wording fails here until its place is added to the map.
    if (place == places.end())
        throw std::runtime_error(Format("No place is called '{}'", words));
    return place->second();
}

/// Which way a board's arrow points, in the world.
Vector3 ArrowDirection(Transform& board)
{
    // The arrow's turn is measured from the board's right towards its forward. At 0 degrees it
    // points right, at 90 it points forward, which is straight ahead for someone reading the
    // board, and at 45 it points halfway between.
    const float turn = board.Find("Arrow")->LocalEulerAngles().z * Mathf::Deg2Rad;
    return Flat(board.Right() * std::cos(turn) + board.Forward() * std::sin(turn));
}

TEST_F(Playthrough, SignpostsAtEveryWayOutPointAlongTheWay)
{
    YardPlayer yard{game};
    yard.Start({.money = GatePrice});
    for (const char* gate : {"/Gate 200/Closed", "/Gate 300/Closed", "/Gate 400/Closed"})
        yard.Use(gate);
    // Nothing left over shows that all three gates were paid for; a closed one would change the
    // paths that the arrows are measured against.
    ASSERT_EQ(yard.Money(), 0);
    game.Run(1);

    std::vector<std::string> named;
    const Ref<GameObject> posts = GameObject::Find("/Fingerposts");
    ASSERT_TRUE(posts);
    for (const Ref<Transform>& post : posts->transform->Children()) {
        SCOPED_TRACE(post->gameObject->Name());
        // Read from where the way leads on, as the player comes.
        const Vector3 readingSpot = post->Position() - post->Forward() * 3;
        yard.GoTo(readingSpot, 0.6f);
        ASSERT_LT(Flat(yard.Position() - readingSpot).Magnitude(), 1) << "the sign can be read where the way goes";
        yard.LookAt(post->Position() + Vector3{0, 1.8f, 0});
        for (const char* name : {"Top", "Middle", "Low"}) {
            const Ref<Transform> board = post->Find(name);
            if (!board->gameObject->ActiveSelf())
                continue;
            const std::string words = board->GetComponent<Text>()->text;
            EXPECT_TRUE(yard.Sees(words));
            // Above 0.5 means within 60 degrees, so the player looks the way the board faces away
            // and reads its front, not its back.
            EXPECT_GT(Vector3::Dot(Camera::Main()->transform->Forward(), board->Forward()), 0.5f) << words;

            const Vector3 way = LeadOfTheWay(post->Position(), Destination(words, post->Position()));
            EXPECT_LT(Vector3::Angle(ArrowDirection(*board), way), ArrowTolerance) << words;
            named.push_back(words);
        }
    }
    // The loop judges just the boards it finds, so a removed one would go unnoticed without this
    // list.
    for (const char* place : {"Way out", "Gates", "Arena entrance", "Race track", "Flyer pad", "Delivery pad"})
        EXPECT_THAT(named, Contains(place));
}

// The hint that sends a new player to the meadow shows at the shop's counter, where the shop was first opened.
TEST_F(Playthrough, MeadowHintIsFollowedBySignsSeenFromTheShopCounter)
{
    YardPlayer yard{game};
    yard.Start({.hintStep = 1});
    yard.OpenShop();
    // The shop is closed before the eye position is taken, and that one position then serves for
    // all the boards.
    yard.Press(KeyCode::Escape);
    ASSERT_TRUE(yard.Sees("Bonk a critter in the meadow"));
    const Vector3 eye = Camera::Main()->transform->Position();

    int leading = 0;
    for (const Ref<Text>& label : FindObjectsOfType<Text>()) {
        Transform& board = *label->transform;
        // Other texts may say Meadow too, so the board must also hang under the fingerposts.
        if (label->text != "Meadow" || !board.IsChildOf(GameObject::Find("/Fingerposts")->transform))
            continue;
        const Vector3 sight = board.Position() - eye;
        const bool facing = Vector3::Dot(board.Forward(), sight.Normalized()) > 0.5f;
        // The ray stops 0.3 short of the board so that the board itself, or what it is fixed to,
        // does not count as blocking the view. Triggers are ignored.
        const bool blocked = Physics::Raycast(eye, sight.Normalized(), sight.Magnitude() - 0.3f,
                                              {LayerMask::Named({"Default", "Ground", "Food", "Interactable"}),
                                               QueryTriggerInteraction::Ignore})
                                 .has_value();
        if (!facing || blocked || sight.Magnitude() > 12)
            continue;
        // The path starts from the post, the board's parent, as in the test above.
        const Vector3 post = board.Parent()->Position();
        EXPECT_LT(Vector3::Angle(ArrowDirection(board), LeadOfTheWay(post, Destination("Meadow", post))),
                  ArrowTolerance);
        ++leading;
    }
    EXPECT_GE(leading, 1) << "a board that says Meadow, near, facing the counter and in plain view";
}

TEST_F(Playthrough, ToyFactoryGoalsPointAlongItsChain)
{
    constexpr const char* press = "Press fluff into felt";
    constexpr const char* assembler = "Assemble plushies";
    YardPlayer yard{game};
    // Enough for all three gates, though just the 400 one is opened, which leaves 500 towards the
    // press bought below.
    yard.Start({.money = 400 + 300 + 200, .unlocked = {"press"}});
    EXPECT_TRUE(yard.Sees("Open the toy factory"));
    EXPECT_FALSE(yard.Shows(press));
    EXPECT_FALSE(yard.Shows(assembler));

    yard.Use("/Gate 400/Closed");
    EXPECT_FALSE(yard.Shows("Open the toy factory"));
    EXPECT_TRUE(yard.Sees(press));
    EXPECT_TRUE(yard.Sees(assembler));
    EXPECT_TRUE(yard.Sees("Fit an auto-seller"));

    // A machine that only stands meets no goal, now or at the next start: what it makes does.
    yard.BuyAndPlace("press", {0, 0, -6});
    EXPECT_TRUE(yard.Sees(press));
    // Goals are checked again after a restart, when the press is already standing as the yard
    // starts and could be mistaken for progress.
    yard.Restart();
    EXPECT_TRUE(yard.Sees(press));
    EXPECT_TRUE(yard.Sees(assembler));
    EXPECT_TRUE(yard.Sees("Fit an auto-seller"));
}

}  // namespace
}  // namespace cw
