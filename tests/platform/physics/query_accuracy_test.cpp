#include "reference_solid.h"

#include "platform/assets/resources.h"
#include "platform/math/random.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/rendering/mesh.h"
#include "support/game_test.h"

namespace cw {
namespace {

using reference::Gap;
using reference::Point;
using reference::Solid;

constexpr double Tolerance = 1e-4;
/// What single-precision inputs and results are worth at these distances.
constexpr double Rounding = 4e-6;
constexpr float Reach = 9;

enum class Obstacle { Box, Slab, Sphere, Capsule, Hull, Triangles };
constexpr const char* ObstacleNames[] = {"Box", "Slab", "Sphere", "Capsule", "Hull", "Triangles"};

struct Subject {
    Ref<Collider> collider;
    Solid solid;
    Vector3 focus;  ///< Probes are aimed near here.
};

Vector3 RandomSize(float least, float most)
{
    return {Random::Range(least, most), Random::Range(least, most), Random::Range(least, most)};
}

/// A third of them are upright, since parallel faces and edges are the hard cases.
Quaternion RandomRotation()
{
    return Random::Range(0, 3) == 0 ? Quaternion::Identity : Random::Rotation();
}

class QueryAccuracy : public GameTest, public testing::WithParamInterface<Obstacle> {
protected:
    int hits = 0, misses = 0, startsInOverlap = 0;

    void SetUp() override { game.Start(); }

    /// Runs `check` against that many fresh obstacles.
    void Repeat(int cases, const std::function<void(const Subject&)>& check)
    {
        for (int i = 0; i < cases && !HasFailure(); ++i) {
            SCOPED_TRACE(Format("case {}", i));
            const Subject subject = MakeSubject();
            check(subject);
            DestroyImmediate(subject.collider->gameObject);
        }
    }

    Subject MakeSubject() const
    {
        const bool slab = GetParam() == Obstacle::Slab;
        const Vector3 position = Random::InsideUnitSphere() * 5;
        const Vector3 scale = slab ? Vector3{200, 1, 200} : RandomSize(0.3f, 3);
        const Quaternion rotation = RandomRotation();
        const Ref<GameObject> object = GameObject::Create("Obstacle");
        object->transform->SetPositionAndRotation(position, rotation);
        object->transform->SetLocalScale(scale);

        switch (GetParam()) {
        case Obstacle::Box:
            return {object->AddComponent<BoxCollider>(), Solid::Box(position, rotation, scale), position};
        case Obstacle::Slab: {
            // Single precision cannot place a probe 100 m out to within the tolerance, so the rim comes to the origin.
            const Vector3 centre = position - rotation * Vector3{100, 0, Random::Range(0, 2) ? 100.0f : 30.0f};
            object->transform->SetPosition(centre);
            return {object->AddComponent<BoxCollider>(), Solid::Box(centre, rotation, scale), position};
        }
        case Obstacle::Sphere:
            return {object->AddComponent<SphereCollider>(),
                    Solid::Capsule(position, position, std::max({scale.x, scale.y, scale.z}) / 2), position};
        case Obstacle::Capsule: {
            const float radius = std::max(scale.x, scale.z) / 2;
            const Vector3 toEnd = rotation * Vector3::Up * std::max(scale.y - radius, 0.0f);
            return {object->AddComponent<CapsuleCollider>(), Solid::Capsule(position - toEnd, position + toEnd, radius),
                    position};
        }
        default:
            const Ref<Mesh> wedge = Resources::Load<Mesh>("wedge");
            std::vector<Vector3> corners;
            for (const int index : wedge->AllTriangles())
                corners.push_back(wedge->Vertices()[index]);
            const Ref<MeshCollider> collider = object->AddComponent<MeshCollider>();
            collider->SetSharedMesh(wedge);
            collider->SetConvex(GetParam() == Obstacle::Hull);
            return {collider, Solid::Polytope(corners, position, rotation, scale), position};
        }
    }

    /// Bare triangles have no inside to be in.
    bool IsSolid() const { return GetParam() != Obstacle::Triangles; }

    static Ray RandomApproach(const Subject& subject)
    {
        const Vector3 origin = subject.focus + Random::OnUnitSphere() * Random::Range(0.5f, 6.0f);
        const Vector3 aim = subject.focus + Random::InsideUnitSphere() * 2.5f - origin;
        const int axis = Random::Range(0, 9);
        Vector3 alongAxis;
        if (axis < 3)
            alongAxis[axis] = Mathf::Sign(aim[axis]);
        return {origin, axis < 3 ? alongAxis : aim.Normalized()};
    }

    void ExpectTrueCast(const Solid& mover, Vector3 direction, const Subject& subject, const RaycastHit* hit)
    {
        const auto gapAt = [&](double t) { return Gap(mover, Point::Of(direction).Unit() * t, subject.solid); };
        if (!hit) {
            ++misses;
            EXPECT_GT(reference::Minimum([&](double t) { return gapAt(t * Reach); }), -Rounding);
            return;
        }
        ++hits;
        EXPECT_GT(gapAt(hit->distance - Tolerance), -Rounding / 4);
        EXPECT_LT(std::min(gapAt(hit->distance), gapAt(hit->distance + Tolerance)), Rounding);
        const Point point = Point::Of(hit->point);
        EXPECT_NEAR(subject.solid.distanceTo(point), 0, Tolerance);
        EXPECT_NEAR(mover.distanceTo(point - Point::Of(direction) * hit->distance), 0, Tolerance);
        // Backing off along the true normal opens the gap at the full rate.
        constexpr double backOff = 0.01;
        const Point backedOff = Point::Of(direction) * hit->distance + Point::Of(hit->normal) * backOff;
        EXPECT_NEAR(Gap(mover, backedOff, subject.solid), backOff, Rounding * 2);
    }

    void ExpectTrueShapeCast(const Solid& mover, Vector3 direction, const Subject& subject, const RaycastHit* hit)
    {
        if (Gap(mover, {}, subject.solid) > 0)
            return ExpectTrueCast(mover, direction, subject, hit);
        ++startsInOverlap;
        if (IsSolid()) {
            ASSERT_TRUE(hit);
            EXPECT_EQ(hit->distance, 0);
        }
    }
};

TEST_P(QueryAccuracy, RaysAgreeWithTheReference)
{
    Repeat(600, [&](const Subject& subject) {
        const Ray ray = RandomApproach(subject);
        const auto hit = Physics::Raycast(ray.origin, ray.direction, Reach);
        if (subject.solid.distanceTo(Point::Of(ray.origin)) < 0)
            EXPECT_FALSE(hit);
        else
            ExpectTrueCast(Solid::Capsule(ray.origin, ray.origin, 0), ray.direction, subject, hit ? &*hit : nullptr);
    });
    EXPECT_GT(std::min(hits, misses), 40);
}

TEST_P(QueryAccuracy, CapsuleAndSphereCastsAgreeWithTheReference)
{
    Repeat(400, [&](const Subject& subject) {
        const Ray move = RandomApproach(subject);
        const float radius = Random::Range(0.05f, 0.8f);
        const Vector3 top = move.origin + RandomRotation() * Vector3::Up * std::max(Random::Range(-0.5f, 2.0f), 0.0f);
        RaycastHit hit;
        const int count = Physics::CapsuleCastNonAlloc(move.origin, top, radius, move.direction, {&hit, 1}, Reach);
        ExpectTrueShapeCast(Solid::Capsule(move.origin, top, radius), move.direction, subject, count ? &hit : nullptr);
    });
    EXPECT_GT(std::min({hits, misses, startsInOverlap}), 20);
}

TEST_P(QueryAccuracy, BoxCastsAndOverlapsAgreeWithTheReference)
{
    Repeat(50, [&](const Subject& subject) {
        const Ray move = RandomApproach(subject);
        const Vector3 size = RandomSize(1, 2.5f);
        const Quaternion rotation = RandomRotation();
        const Solid box = Solid::Box(move.origin, rotation, size);
        RaycastHit hit;
        const int count = Physics::BoxCastNonAlloc(move.origin, size / 2, rotation, move.direction, {&hit, 1}, Reach);
        ExpectTrueShapeCast(box, move.direction, subject, count ? &hit : nullptr);
        if (IsSolid()) {
            EXPECT_EQ(Physics::OverlapBox(move.origin, size / 2, rotation).empty(), Gap(box, {}, subject.solid) > 0);
        }
    });
    EXPECT_GT(hits, 10);
}

TEST_P(QueryAccuracy, PenetrationIsTheShortestWayOut)
{
    const Ref<Collider> capsule = game.Add<Collider>("- {name: Probe, capsuleCollider: {enabled: false}}");
    Repeat(150, [&](const Subject& subject) {
        const Vector3 position = subject.focus + Random::InsideUnitSphere() * 2;
        const Quaternion rotation = RandomRotation();
        const Vector3 toEnd = rotation * Vector3::Up / 2;
        const Solid mover = Solid::Capsule(position - toEnd, position + toEnd, 0.5f);
        const double gap = Gap(mover, {}, subject.solid);
        if (!IsSolid() && gap < -mover.radius)
            return;

        const Transform& other = *subject.collider->transform;
        const auto out = Physics::ComputePenetration(*capsule, position, rotation, *subject.collider, other.Position(),
                                                     other.Rotation());
        Ref<Collider> found;
        EXPECT_EQ(Physics::OverlapCapsuleNonAlloc(position - toEnd, position + toEnd, 0.5f, {&found, 1}), gap < 0);
        ASSERT_EQ(out.has_value(), gap < 0);
        if (!out)
            return;
        ++hits;
        EXPECT_NEAR(Gap(mover, Point::Of(out->direction) * out->distance, subject.solid), 0, Tolerance);
        for (int i = 0; i < 10; ++i) {
            const Vector3 shortcut = (out->direction + Random::InsideUnitSphere() * (0.2f * i)).Normalized();
            EXPECT_LT(Gap(mover, Point::Of(shortcut) * (out->distance - Tolerance), subject.solid), 0);
        }
    });
    EXPECT_GT(hits, 15);
}

TEST_P(QueryAccuracy, ClosestPointsAgreeWithTheReference)
{
    Repeat(300, [&](const Subject& subject) {
        const Vector3 point = subject.focus + Random::InsideUnitSphere() * 2;
        const double distance = subject.solid.distanceTo(Point::Of(point));
        const Vector3 closest = subject.collider->ClosestPoint(point);
        if (distance > 0) {
            EXPECT_NEAR(Vector3::Distance(point, closest), distance, Tolerance);
            EXPECT_NEAR(subject.solid.distanceTo(Point::Of(closest)), 0, Tolerance);
        } else if (IsSolid()) {
            EXPECT_THAT(closest, IsNear(point, 0));
        }
    });
}

INSTANTIATE_TEST_SUITE_P(Physics, QueryAccuracy,
                         testing::Values(Obstacle::Box, Obstacle::Slab, Obstacle::Sphere, Obstacle::Capsule,
                                         Obstacle::Hull, Obstacle::Triangles),
                         [](const auto& info) { return ObstacleNames[info.index]; });

}  // namespace
}  // namespace cw
