#pragma once

#include "platform/physics/collider.h"
#include "platform/physics/raycast_hit.h"
#include "platform/scene/layers.h"

#include <optional>
#include <span>

namespace cw {

enum class QueryTriggerInteraction { Collide, Ignore };

/// Which colliders a query sees. A mask alone will do: `Raycast(origin, direction, 3, {rayMask})`.
struct QueryFilter {
    LayerMask layers = LayerMask::DefaultRaycast;
    QueryTriggerInteraction triggers = QueryTriggerInteraction::Collide;
};

/// The shortest move that frees one collider from another.
struct Penetration {
    Vector3 direction;  ///< Of unit length.
    float distance = 0;
};

/// When rigid bodies move and trigger messages are sent.
enum class SimulationMode {
    FixedUpdate = 0,
    Update = 1,  ///< Once a frame, by the frame's time.
    Script = 2,  ///< Only in Physics::Simulate.
};

/// Queries over the enabled colliders, in world space, right to a tenth of a millimetre. They see every change made
/// before them, allocate nothing and call no game code.
///
/// Casts: the direction need not be of unit length; a zero direction, or a distance of 0 or less, hits nothing. A ray
/// misses a collider that it starts in. A shape that starts in overlap hits that collider at distance 0, with the
/// normal against the move. Those that fill a buffer give one hit per collider, nearest first, keep the nearest when
/// it is full, and return the count.
///
/// Overlaps fill a buffer in the colliders' order of creation and return the count. Touching counts as overlapping.
namespace Physics {

std::optional<RaycastHit> Raycast(Vector3 origin, Vector3 direction, float distance = Mathf::Infinity,
                                  QueryFilter filter = {});
int RaycastNonAlloc(Vector3 origin, Vector3 direction, std::span<RaycastHit> hits, float distance,
                    QueryFilter filter = {});
int SphereCastNonAlloc(Vector3 centre, float radius, Vector3 direction, std::span<RaycastHit> hits, float distance,
                       QueryFilter filter = {});
/// `bottom` and `top` are the centres of the capsule's two end spheres.
int CapsuleCastNonAlloc(Vector3 bottom, Vector3 top, float radius, Vector3 direction, std::span<RaycastHit> hits,
                        float distance, QueryFilter filter = {});
int BoxCastNonAlloc(Vector3 centre, Vector3 halfExtents, Quaternion rotation, Vector3 direction,
                    std::span<RaycastHit> hits, float distance, QueryFilter filter = {});

int OverlapSphereNonAlloc(Vector3 centre, float radius, std::span<Ref<Collider>> results, QueryFilter filter = {});
int OverlapCapsuleNonAlloc(Vector3 bottom, Vector3 top, float radius, std::span<Ref<Collider>> results,
                           QueryFilter filter = {});
/// All of them, so this one does allocate.
std::vector<Ref<Collider>> OverlapBox(Vector3 centre, Vector3 halfExtents, Quaternion rotation,
                                      QueryFilter filter = {});
bool CheckSphere(Vector3 centre, float radius, QueryFilter filter = {});

/// How `first` gets out of `second` with their objects at these poses, wherever they really are and even if disabled.
/// Nothing when they do not penetrate.
std::optional<Penetration> ComputePenetration(const Collider& first, Vector3 firstPosition, Quaternion firstRotation,
                                              const Collider& second, Vector3 secondPosition,
                                              Quaternion secondRotation);

/// The layer matrix says which pairs collide as bodies and set off each other's triggers. Queries do not consult it.
bool GetIgnoreLayerCollision(int firstLayer, int secondLayer);

SimulationMode GetSimulationMode();
void SetSimulationMode(SimulationMode mode);
/// Moves the rigid bodies by that many seconds and sends trigger messages.
void Simulate(float seconds);

}  // namespace Physics
}  // namespace cw
