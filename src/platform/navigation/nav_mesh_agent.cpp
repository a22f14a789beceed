/*
 * Keeps an object's transform and its Route on the mesh in step. Each frame NavigationWorld calls
 * IsOnNavMesh, which seats the agent again if its transform was moved, then Plan if one is needed
 * and its turn has come, then Walk. Seating replaces the route, so a kept destination has to be
 * planned anew. Plan and Walk need a route, and Plan a destination too.
 */
#include "platform/navigation/nav_mesh_agent.h"

#include "platform/navigation/navigation_world.h"
#include "platform/navigation/route.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

// Metres.
constexpr float SeatRadius = 3;
/// Wide enough to get out from under anything that can be built on top of an agent.
constexpr float ReseatRadius = 30;
constexpr float ReplanDistance = 0.2f;

}  // namespace

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() = default;

void NavMeshAgent::Describe(Schema<NavMeshAgent>& schema)
{
    schema.Field("speed", &NavMeshAgent::speed);
    schema.Field("acceleration", &NavMeshAgent::acceleration);
    schema.Field("angularSpeed", &NavMeshAgent::angularSpeed);
    schema.Field("stoppingDistance", &NavMeshAgent::stoppingDistance);
    schema.Field("baseOffset", &NavMeshAgent::baseOffset);
}

void NavMeshAgent::OnEnable()
{
    NavigationWorld::Get().Add(*this);
}

void NavMeshAgent::OnDisable()
{
    NavigationWorld::Get().Remove(*this);
    route.reset();
    seenAt.reset();
    pace = 0;
}

void NavMeshAgent::SetDestination(Vector3 point)
{
    // Measured from the last accepted point, so slow drift is not lost: with steps of 0.15 m the
    // second call, 0.3 m away, replans.
    if (!point.IsFinite() || (destination && (point - *destination).SqrMagnitude() < ReplanDistance * ReplanDistance))
        return;
    destination = point;
    needsPlan = true;
}

Vector3 NavMeshAgent::Destination() const
{
    if (!destination)
        return transform->Position();
    // Until the plan is made, routeEnd belongs to the old way or the seat, so the point asked for
    // is returned instead.
    return route && !needsPlan ? routeEnd : *destination;
}

bool NavMeshAgent::IsOnNavMesh()
{
    if (IsActiveAndEnabled())
        TakeSeat();
    return route != nullptr;
}

void NavMeshAgent::TakeSeat()
{
    // An empty seenAt differs from any position, so the first call after enabling seats the agent.
    // A failed search sets seenAt too, and is not repeated until the transform or the mesh
    // changes.
    if (seenAt != transform->Position())
        Seat(SeatRadius);
}

void NavMeshAgent::Reseat()
{
    Seat(route ? ReseatRadius : SeatRadius);
}

void NavMeshAgent::Seat(float searchRadius)
{
    route.reset();
    const WalkableMesh* mesh = NavigationWorld::Get().Mesh();
    const Vector3 feet = transform->Position() - Vector3::Up * baseOffset;
    if (const auto spot = mesh ? mesh->NearestOnLevel(feet, searchRadius) : std::nullopt) {
        route = std::make_unique<Route>(*mesh, *spot);
        routeEnd = route->End();
        transform->SetPosition(spot->point + Vector3::Up * baseOffset);
    }
    seenAt = transform->Position();
    needsPlan = destination.has_value();
}

void NavMeshAgent::Plan()
{
    route->PlanTo(*destination);
    routeEnd = route->End();
    needsPlan = false;
}

void NavMeshAgent::Walk(float seconds)
{
    const Vector3 from = route->Position();
    pace = Mathf::MoveTowards(pace, std::max(speed, 0.0f), acceleration * seconds);
    // Pace drops to 0 at once, so walking on later speeds up from rest.
    if (isStopped || !route->Advance(pace * seconds, stoppingDistance)) {
        pace = 0;
        return;
    }
    // Keeps a request that is still waiting for its turn.
    needsPlan = needsPlan || route->NeedsExtending();
    Face((route->Position() - from).WithY(0), seconds);
    transform->SetPosition(route->Position() + Vector3::Up * baseOffset);
    seenAt = transform->Position();
}

void NavMeshAgent::Face(Vector3 heading, float seconds)
{
    if (heading == Vector3::Zero)
        return;
    const Quaternion facing = transform->Rotation();
    if (const Quaternion wanted = Quaternion::LookRotation(heading); wanted != facing)
        transform->SetRotation(Quaternion::RotateTowards(facing, wanted, angularSpeed * seconds));
}

}  // namespace cw
