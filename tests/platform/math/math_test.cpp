#include "platform/math/animation_curve.h"
#include "platform/math/random.h"
#include "support/game_test.h"

namespace cw {
namespace {

TEST(Math, RotationsAreLeftHandedAndApplyZThenXThenY)
{
    EXPECT_THAT(Quaternion::Euler(0, 90, 0) * Vector3::Forward, IsNear(Vector3::Right, 1e-6f));
    EXPECT_THAT(Quaternion::Euler(90, 0, 0) * Vector3::Forward, IsNear(Vector3::Down, 1e-6f));
    EXPECT_THAT(Quaternion::Euler(90, 90, 90) * Vector3::Right, IsNear(Vector3::Right, 1e-6f));
    EXPECT_THAT(Quaternion::Euler(-30, -100, 20).EulerAngles(), IsNear(Vector3{330, 260, 20}, 1e-3f));
    EXPECT_THAT(Quaternion::Euler(90, 50, 20).EulerAngles(), IsNear(Vector3{90, 30, 0}, 1e-2f));
}

TEST(Math, RotationsAgreeWithTheirAxesAndAngles)
{
    Random::Seed(3);
    for (int i = 0; i < 500; ++i) {
        const Quaternion rotation = Quaternion::Euler(Random::InsideUnitSphere() * 360);
        const Vector3 forward = rotation * Vector3::Forward;
        EXPECT_LT(Quaternion::Angle(Quaternion::LookRotation(forward, rotation * Vector3::Up), rotation), 0.01f);
        EXPECT_LT(Quaternion::Angle(Quaternion::Euler(rotation.EulerAngles()), rotation), 0.05f);
        for (const Vector3 target : {Random::OnUnitSphere(), -forward, forward})
            EXPECT_THAT(Quaternion::FromToRotation(forward, target) * forward, IsNear(target, 1e-4f));
    }
}

TEST(Math, DegenerateDirectionsGiveUsableResults)
{
    EXPECT_EQ((Vector3{1e-5f, 0, 0}.Normalized().x), 0);
    EXPECT_EQ(Vector3::ProjectOnPlane(Vector3::One, {}), Vector3::One);
    EXPECT_EQ(Quaternion::AngleAxis(90, {}), Quaternion::Identity);
    EXPECT_EQ(Quaternion::LookRotation({}), Quaternion::Identity);
    EXPECT_THAT(Quaternion::LookRotation(Vector3::Up) * Vector3::Forward, IsNear(Vector3::Up, 1e-6f));

    const Vector3 halfway = Vector3::Slerp(Vector3::Right, Vector3::Left * 3, 0.5f);
    EXPECT_NEAR(halfway.x, 0, 1e-5f);
    EXPECT_NEAR(halfway.Magnitude(), 2, 1e-5f);
    EXPECT_FALSE(Matrix4x4::TRS({}, {}, {1, 0, 1}).Inverse());
}

TEST(Math, HalvesRoundToEvenAndCurvesFollowTheirTangents)
{
    EXPECT_EQ(Mathf::RoundToInt(2.5f), 2);
    EXPECT_EQ(Mathf::RoundToInt(3.5f), 4);
    EXPECT_EQ(Mathf::RoundToInt(1e20f), std::numeric_limits<int>::max());
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 1, 2, 5).Evaluate(0.5f), 2);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(0.25f), 0.15625f);
    EXPECT_FLOAT_EQ(AnimationCurve::EaseInOut(0, 0, 1, 1).Evaluate(9), 1);
}

TEST(Math, OnlyTheFloatRangeIncludesItsUpperBound)
{
    Random::Script({1, 1, 0});
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(2.0f, 5.0f), 5);
    EXPECT_EQ(Random::Range(2, 5), 2);
    EXPECT_EQ(Random::Range(3, 3), 3);
}

}  // namespace
}  // namespace cw
