#include "platform/math/random.h"
#include "platform/physics/mesh_collider.h"
#include "platform/physics/physics.h"
#include "platform/physics/primitive_colliders.h"
#include "platform/rendering/primitives.h"
#include "support/game_test.h"

namespace cw {
namespace {

using testing::ElementsAre;

class PhysicsQuery : public GameTest {
protected:
    std::array<RaycastHit, 3> hits;

    std::vector<std::string> Names(int count) const
    {
        std::vector<std::string> names;
        for (const RaycastHit& hit : std::span(hits).first(count))
            names.push_back(hit.collider->Name());
        return names;
    }

    /// -1 for a miss.
    static float DistanceAhead(QueryFilter filter = {})
    {
        const auto hit = Physics::Raycast(Vector3::Zero, Vector3::Forward, Mathf::Infinity, filter);
        return hit ? hit->distance : -1;
    }
};

TEST_F(PhysicsQuery, KeepsTheNearestHitsAndReportsAnOverlappedStartFirst)
{
    for (const int z : {8, 2, 6, 0, 4})
        game.Add(Format("- {{name: At{0}, position: [0, 0, {0}], boxCollider: {{}}}}", z));

    EXPECT_THAT(Names(Physics::RaycastNonAlloc({}, {0, 0, 5}, hits, 20)), ElementsAre("At2", "At4", "At6"));
    EXPECT_THAT(Names(Physics::SphereCastNonAlloc({}, 0.25f, Vector3::Forward, hits, 20)),
                ElementsAre("At0", "At2", "At4"));
    EXPECT_EQ(hits[0].distance, 0);
    EXPECT_FLOAT_EQ(hits[1].distance, 1.25f);

    EXPECT_EQ(Physics::SphereCastNonAlloc({}, 0.25f, Vector3::Zero, hits, 20), 0);
    EXPECT_EQ(Physics::SphereCastNonAlloc({}, 0.25f, Vector3::Forward, hits, 0), 0);
    EXPECT_EQ(Physics::SphereCastNonAlloc({NAN, 0, 0}, 0.25f, Vector3::Forward, hits, 20), 0);
}

TEST_F(PhysicsQuery, SeesEveryChangeAtOnce)
{
    const auto box =
        game.Add<BoxCollider>("- {name: Parent, children: [{name: Box, position: [0, 0, 5], boxCollider: {}}]}");
    const Ref<Transform> parent = box->transform->Parent();
    EXPECT_FLOAT_EQ(DistanceAhead(), 4.5f);
    parent->SetPosition({0, 0, 100});
    EXPECT_FLOAT_EQ(DistanceAhead(), 104.5f);
    parent->SetLocalScale({1, 1, 2});
    EXPECT_FLOAT_EQ(DistanceAhead(), 109);
    box->SetSize({1, 1, 3});
    EXPECT_FLOAT_EQ(DistanceAhead(), 107);
    EXPECT_THAT(box->GetBounds().extents, IsNear(Vector3{0.5f, 0.5f, 3}, 1e-5f));

    box->SetTrigger(true);
    EXPECT_FLOAT_EQ(DistanceAhead(), 107);
    EXPECT_EQ(DistanceAhead({.triggers = QueryTriggerInteraction::Ignore}), -1);
    box->gameObject->SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(DistanceAhead(), -1);
    EXPECT_FLOAT_EQ(DistanceAhead({LayerMask::Everything}), 107);

    box->SetEnabled(false);
    parent->SetPosition({});
    EXPECT_EQ(DistanceAhead({LayerMask::Everything}), -1);
    // A change of layer while it is away counts when it comes back.
    box->gameObject->SetLayer(Layers::Default);
    box->SetEnabled(true);
    EXPECT_FLOAT_EQ(DistanceAhead(), 7);
    // And one made together with a move, between two queries.
    parent->SetPosition({0, 0, 1});
    box->gameObject->SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(DistanceAhead(), -1);
    EXPECT_FLOAT_EQ(DistanceAhead({LayerMask::Everything}), 8);
    box->gameObject->SetLayer(Layers::Default);
    box->gameObject->SetLayer(Layers::IgnoreRaycast);
    EXPECT_EQ(DistanceAhead(), -1);
    box->gameObject->SetLayer(Layers::Default);
    EXPECT_FLOAT_EQ(DistanceAhead(), 8);
    DestroyImmediate(parent->gameObject);
    EXPECT_EQ(DistanceAhead({LayerMask::Everything}), -1);
}

TEST_F(PhysicsQuery, TellsTheTwoSidesOfALedgeApartAtTheRimOfALargeSlab)
{
    game.Add("- {name: Slab, position: [0, -0.5, 0], scale: [200, 1, 200], boxCollider: {}}");
    for (float z = -99; z < 100; z += 7.3f) {
        EXPECT_TRUE(Physics::Raycast({99.999f, 0.02f, z}, Vector3::Down, 0.52f));
        EXPECT_FALSE(Physics::Raycast({100.001f, 0.02f, z}, Vector3::Down, 0.52f));
    }

    // The capsule's axis passes 0.3 beyond the rim, so a 3-4-5 triangle gives the contact.
    ASSERT_EQ(Physics::CapsuleCastNonAlloc({100.3f, 1, 0}, {100.3f, 2, 0}, 0.5f, Vector3::Down, hits, 1), 1);
    EXPECT_NEAR(hits[0].distance, 0.6f, 1e-4f);
    EXPECT_THAT(hits[0].point, IsNear(Vector3{100, 0, 0}, 1e-4f));
    EXPECT_THAT(hits[0].normal, IsNear(Vector3{0.6f, 0.8f, 0}, 1e-4f));
}

TEST_F(PhysicsQuery, FindsNoEdgesAtTheSeamsOfAMirroredMesh)
{
    const auto floor =
        game.Add<MeshCollider>("- {name: Floor, position: [0, -2, 0], scale: [-8, 4, 8], meshCollider: {}}");
    const auto capsule = game.Add<Collider>("- {name: Probe, capsuleCollider: {enabled: false}}");
    const std::unique_ptr<Mesh> mesh = Primitives::Box({8, 1, 8});
    floor->SetSharedMesh(mesh.get());

    for (const float beside : {0.0f, 1e-4f, 0.01f, 0.3f}) {
        const Vector3 spot{1 + beside, 1, 1};
        ASSERT_EQ(Physics::RaycastNonAlloc(spot, Vector3::Down, hits, 9), 1);
        EXPECT_FLOAT_EQ(hits[0].distance, 1);
        ASSERT_EQ(Physics::SphereCastNonAlloc(spot, 0.5f, Vector3::Down, hits, 9), 1);
        EXPECT_THAT(hits[0].normal, IsNear(Vector3::Up, 1e-3f));
        for (const float sunk : {0.1f, 0.7f}) {
            const auto out = Physics::ComputePenetration(*capsule, spot.WithY(1 - sunk), {}, *floor, {0, -2, 0}, {});
            ASSERT_TRUE(out);
            EXPECT_THAT(out->direction * out->distance, IsNear(Vector3{0, sunk, 0}, 1e-4f));
        }
    }
    EXPECT_EQ(Physics::SphereCastNonAlloc({-3, 0.501f, 1}, 0.5f, Vector3::Right, hits, 6), 0);
}

TEST_F(PhysicsQuery, LosesNobodyInAMovingCrowd)
{
    std::vector<Ref<Collider>> crowd;
    for (int i = 0; i < 300; ++i)
        crowd.push_back(game.Add<Collider>(
            Format("- {{name: Ball, position: [{}, 0, {}], sphereCollider: {{}}}}", i % 20 * (i % 20) / 20, i / 20)));

    std::vector<Ref<Collider>> found(crowd.size());
    for (int round = 0; round < 40; ++round) {
        const Vector3 centre{Random::Range(0.0f, 20.0f), 0, Random::Range(0.0f, 15.0f)};
        // Large searches, and small ones in thin and thick parts of the crowd, each take their own way.
        const float radius = round % 2 ? 4 : 1.4f;
        Physics::CheckSphere(centre, radius);
        std::vector<Ref<Collider>> expected;
        for (const Ref<Collider>& ball : crowd) {
            ball->transform->SetPosition(ball->transform->Position() + Random::InsideUnitSphere() * 0.4f);
            ball->SetEnabled(Random::Value() < 0.95f);
            if (ball->Enabled() && Vector3::Distance(ball->transform->Position(), centre) < radius + 0.5f)
                expected.push_back(ball);
        }
        const int count = Physics::OverlapSphereNonAlloc(centre, radius, found);
        ASSERT_TRUE(std::ranges::equal(std::span(found).first(count), expected));
        game.Step();
    }
}

}  // namespace
}  // namespace cw
