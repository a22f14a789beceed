#include "platform/math/random.h"
#include "platform/navigation/nav_mesh.h"
#include "platform/navigation/nav_mesh_agent.h"
#include "platform/navigation/nav_mesh_surface.h"
#include "support/game_test.h"

namespace cw {
namespace {

class Navigation : public GameTest {
protected:
    Ref<NavMeshSurface> surface;

    void SetUp() override
    {
        surface = game.Add<NavMeshSurface>(R"(
- {name: Surface, components: {NavMeshSurface: {layers: Default}}}
- {name: Floor, position: [0, -0.5, 0], scale: [40, 1, 40], boxCollider: {}})");
    }

    /// It stands on the floor.
    Ref<GameObject> AddBlock(float x, float z, Vector3 size)
    {
        return game.Add(Format("- {{name: Block, position: [{}, {}, {}], scale: [{}, {}, {}], boxCollider: {{}}}}", x,
                               size.y / 2, z, size.x, size.y, size.z));
    }

    static Ref<NavMeshAgent> AddAgent(Vector3 position)
    {
        const Ref<GameObject> walker = GameObject::Create("Walker");
        walker->transform->SetPosition(position);
        return walker->AddComponent<NavMeshAgent>([](NavMeshAgent& agent) {
            agent.speed = 5;
            agent.acceleration = 1000;
        });
    }
};

TEST_F(Navigation, SamplesOpenGroundAndNotInsidesOrSmallRoofs)
{
    AddBlock(10, 10, {2, 1, 2});
    game.Add(R"(
- {name: Tower that reaches out of the volume both ways, scale: [8, 90, 8], boxCollider: {}}
- {name: Zone, position: [-10, 0, 0], scale: 3, boxCollider: {isTrigger: true}}
- {name: Crate, position: [-10, 0, 5], scale: 3, boxCollider: {}, rigidbody: {}}
- {name: Pond, position: [-10, 0, 10], scale: 3, boxCollider: {}, layer: Water}
- {name: Ramp, position: [10, 1, -10], scale: [6, 2, 8], meshCollider: {mesh: wedge}})");
    EXPECT_FALSE(NavMesh::SamplePosition({}, 50));
    surface->BuildNavMesh();

    EXPECT_FALSE(NavMesh::SamplePosition({}, 4));
    EXPECT_NEAR(NavMesh::SamplePosition({10, 1, 10}, 5).value().y, 0, 0.01f);
    EXPECT_NEAR(NavMesh::SamplePosition({10, 1, -10}, 1).value().y, 1, 0.15f);
    for (const float z : {0.0f, 5.0f, 10.0f})
        EXPECT_THAT(NavMesh::SamplePosition({-10, 2, z}, 3).value(), IsNear(Vector3{-10, 0, z}, 0.01f));
}

TEST_F(Navigation, AgentWalksAtItsSpeedStopsShortAndFollowsATeleport)
{
    surface->BuildNavMesh();
    const Ref<NavMeshAgent> agent = AddAgent({-10, 0.5f, 3});
    agent->stoppingDistance = 2;
    agent->SetDestination({10, 0, 3});
    EXPECT_EQ(agent->Destination(), Vector3(10, 0, 3));
    game.Run(1);
    EXPECT_THAT(agent->transform->Position(), IsNear(Vector3{-5, 0, 3}, 0.1f));
    EXPECT_THAT(agent->transform->Forward(), IsNear(Vector3::Right, 0.01f));
    EXPECT_THAT(agent->Destination(), IsNear(Vector3{10, 0, 3}, 0.05f));
    agent->isStopped = true;
    game.Run(1);
    EXPECT_THAT(agent->transform->Position(), IsNear(Vector3{-5, 0, 3}, 0.1f));

    agent->isStopped = false;
    agent->transform->SetPosition({10, 0, -10});
    game.Run(4);
    EXPECT_THAT(agent->transform->Position(), IsNear(Vector3{10, 0, 1}, 0.05f));
    EXPECT_THAT(agent->Destination(), IsNear(Vector3{10, 0, 3}, 0.05f));
    agent->SetDestination({-10, 0, -10});
    EXPECT_EQ(agent->Destination(), Vector3(-10, 0, -10));
    game.Step();
    EXPECT_THAT(agent->Destination(), IsNear(Vector3{-10, 0, -10}, 0.05f));
    agent->transform->SetPosition({0, 50, 0});
    EXPECT_FALSE(agent->IsOnNavMesh());
}

TEST_F(Navigation, AgentGetsAsNearAsItCanToWhatIsWalledOff)
{
    AddBlock(0, 0, {1, 3, 40});
    surface->BuildNavMesh();
    const Ref<NavMeshAgent> agent = AddAgent({-10, 0, 0});
    for (int frame = 0; frame < 300; ++frame) {
        agent->SetDestination({3, 6, 0});
        game.Step();
    }
    EXPECT_NEAR(agent->transform->Position().x, -1, 0.3f);
    EXPECT_THAT(agent->Destination(), IsNear(agent->transform->Position(), 0.05f));
}

TEST_F(Navigation, AgentsWalkRoundWhatIsPlacedAndNoneIsStrandedInOrOnIt)
{
    surface->BuildNavMesh();
    std::vector<Ref<NavMeshAgent>> agents{AddAgent({-12, 0, 0}), AddAgent({0, 0, 0}), AddAgent({0.5f, 0, 9})};
    for (const Ref<NavMeshAgent>& agent : agents) {
        agent->SetDestination({12, 0, 0});
        agent->isStopped = true;
    }
    game.Step();

    // A low deck whose top is nearer than its edge, and a tower with room inside.
    AddBlock(0, 0, {8, 0.8f, 8});
    AddBlock(0, 9, {6, 5, 6});
    const NavMeshOperation update = surface->UpdateNavMesh();
    game.Run(NavMeshSurface::UpdateDuration - 0.05f);
    EXPECT_FALSE(update.IsDone());
    EXPECT_EQ(agents[1]->transform->Position().WithY(0), Vector3::Zero);
    game.Run(0.1f);
    ASSERT_TRUE(update.IsDone());

    for (int frame = 0; frame < 420; ++frame) {
        for (const Ref<NavMeshAgent>& agent : agents) {
            agent->isStopped = false;
            const Vector3 position = agent->transform->Position();
            ASSERT_GT(std::max(std::abs(position.x), std::abs(position.z)), 4);
        }
        game.Step();
    }
    for (const Ref<NavMeshAgent>& agent : agents)
        EXPECT_THAT(agent->transform->Position(), IsNear(Vector3{12, 0, 0}, 0.05f));
}

TEST_F(Navigation, AThousandAgentsSetOffWithinHalfASecondAndAllArrive)
{
    for (int i = 0; i < 49; ++i)
        AddBlock(static_cast<float>(i % 7 * 4 - 12), static_cast<float>(i / 7 * 4 - 12), {1.5f, 1.5f, 1.5f})
            ->transform->SetEulerAngles({0, Random::Range(0.0f, 90.0f), 0});
    game.Add("- {name: Hill, position: [0, -4, 0], scale: [30, 10, 30], meshCollider: {mesh: sphere, convex: true}}");
    surface->BuildNavMesh();
    std::vector<std::pair<Ref<NavMeshAgent>, Vector3>> trips;
    for (int i = 0; i < 1000; ++i) {
        trips.emplace_back(AddAgent({-18, 0, Random::Range(-18.0f, 18.0f)}),
                           Vector3{18, 0, Random::Range(-18.0f, 18.0f)});
        trips.back().first->SetDestination(trips.back().second);
    }
    game.Run(0.5f);
    for (const auto& [agent, goal] : trips)
        ASSERT_GT(agent->transform->Position().x, -17.9f);
    // Changing their minds in mid-stride, and back again.
    for (const auto& [agent, goal] : trips)
        agent->SetDestination(-goal);
    game.Run(1);
    for (const auto& [agent, goal] : trips)
        agent->SetDestination(goal);
    game.Run(15, 0.1f);
    for (const auto& [agent, goal] : trips)
        ASSERT_THAT(agent->transform->Position(), IsNear(goal, 0.05f));
}

}  // namespace
}  // namespace cw
