#pragma once

#include "platform/scene/behaviour.h"

#include <optional>

namespace cw {

class Route;

/// Walks its object over the navigation mesh. Agents do not steer round each other.
///
/// It takes its place on the mesh when it is enabled, when its transform is moved by someone else, and when the mesh is
/// rebuilt; it keeps its destination through all three.
class NavMeshAgent final : public Behaviour {
public:
    float speed = 3.5f;        ///< Metres per second.
    float acceleration = 8;    ///< Metres per second squared.
    float angularSpeed = 360;  ///< Degrees per second at which it turns to face its way.
    /// Metres over the ground from the destination as it was given, even if that is inside an obstacle.
    float stoppingDistance = 0;
    float baseOffset = 0;    ///< Height of the object's origin above the ground.
    bool isStopped = false;  ///< Holds it in place without forgetting the way.

    NavMeshAgent();
    ~NavMeshAgent() override;
    static void Describe(Schema<NavMeshAgent>& schema);

    /// It heads for the nearest point that it can reach. Cheap to repeat every frame: a new way is planned only when
    /// the point has really moved.
    void SetDestination(Vector3 point);
    /// Where it is going to end up; its own position when it has nowhere to go.
    Vector3 Destination() const;
    /// False while it is disabled, there is no mesh, or it is more than a few metres away from it.
    bool IsOnNavMesh();

private:
    friend class NavigationWorld;

    void OnEnable() override;
    void OnDisable() override;
    void TakeSeat();
    void Reseat();
    void Seat(float searchRadius);
    void Plan();
    void Walk(float seconds);
    void Face(Vector3 heading, float seconds);

    // Asking for its destination reads these few together and not the route, since in a crowd each is a trip to memory.
    std::unique_ptr<Route> route;  ///< Null while it is off the mesh.
    bool needsPlan = false;
    float pace = 0;  ///< Metres per second just now.
    std::optional<Vector3> destination;
    Vector3 routeEnd;               ///< As of its last seat or plan: walking the route keeps its end.
    std::optional<Vector3> seenAt;  ///< Where its transform was last left or found.
};

}  // namespace cw
