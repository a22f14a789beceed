#include "core/lobby/arrival_spot.h"

#include "player/motor/motor_test.h"

namespace cw {
namespace {

constexpr float D = ArrivalSpot::Distance;

class ArrivalSpotTest : public MotorTest {};

TEST_F(ArrivalSpotTest, IsOnOpenGroundInFrontOfTheOtherOrRoundItAndNeverBehindAWallNorOffAnEdge)
{
    struct Case {
        const char* what;
        std::vector<std::pair<Vector3, Vector3>> boxes;  ///< Centre and size, about the other player's feet.
        float otherYaw;
        std::optional<Vector3> spot;  ///< Feet, about the other's.
    };
    const std::pair<Vector3, Vector3> floor{{0, -0.5f, 0}, {20, 1, 20}};
    const std::pair<Vector3, Vector3> rightWall{{1.5f, 1.5f, 0}, {0.4f, 3, 20}},
        leftWall{{-1.5f, 1.5f, 0}, {0.4f, 3, 20}}, frontWall{{0, 1.5f, 1.5f}, {20, 3, 0.4f}};
    constexpr float Slant = D * 0.70710678f;
    const std::vector<Case> cases{
        {"open ground, in front", {floor}, 0, Vector3{0, 0, D}},
        {"facing along x, in front is +x", {floor}, 90, Vector3{D, 0, 0}},
        {"a wall in front", {floor, frontWall}, 0, Vector3{D, 0, 0}},
        {"a post where it would stand", {floor, {{0, 1, D}, {0.3f, 2, 0.3f}}}, 0, Vector3{Slant, 0, Slant}},
        {"in a corridor", {floor, rightWall, leftWall, frontWall}, 0, Vector3{0, 0, -D}},
        {"a step down in front",
         {{{0, -0.5f, -5}, {20, 1, 10}}, {{0, -0.8f, 5}, {20, 1, 10}}},
         0,
         Vector3{0, -0.3f, D}},
        {"a drop in front", {{{0, -0.5f, -4.75f}, {20, 1, 10.5f}}, {{0, -3.5f, 5}, {20, 1, 10}}}, 0, Vector3{D, 0, 0}},
        {"on a pillar", {{{0, -1, 0}, {3, 2, 3}}, {{0, -2.5f, 0}, {20, 1, 20}}}, 0, std::nullopt},
        {"boxed in",
         {floor, rightWall, leftWall, {{0, 1.5f, 1.5f}, {3, 3, 0.4f}}, {{0, 1.5f, -1.5f}, {3, 3, 0.4f}}},
         0,
         std::nullopt},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        // Each case far from the others.
        const Vector3 other{100.0f * static_cast<float>(i), 0, 0};
        for (const auto& [centre, size] : cases[i].boxes)
            AddBox(other + centre, size);
        // Where both start, as at a level's spawn point.
        AddMotor(other);
        const std::optional<Vector3> spot =
            ArrivalSpot::Beside(*motor, other, Quaternion::Euler(0, cases[i].otherYaw, 0));
        ASSERT_EQ(spot.has_value(), cases[i].spot.has_value()) << cases[i].what;
        if (spot) {
            EXPECT_THAT(*spot - other, IsNear(*cases[i].spot + Vector3{0, Gap, 0}, 1e-3f)) << cases[i].what;
        }
    }
}

}  // namespace
}  // namespace cw
