#pragma once

#include "platform/navigation/nav_mesh_settings.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace cw {

struct NavMeshSource;

/// Names an update that a surface has started. It is done once its mesh is in use, or it has been overtaken.
class NavMeshOperation {
public:
    NavMeshOperation() = default;
    explicit NavMeshOperation(std::weak_ptr<void> pendingWork) : work(std::move(pendingWork)) {}

    bool IsDone() const { return work.expired(); }

private:
    std::weak_ptr<void> work;
};

/// Makes the navigation mesh from the enabled colliders in its volume, leaving out triggers and whatever belongs to a
/// rigid body or an agent. A scene has one. The mesh is dropped when the surface is disabled.
class NavMeshSurface final : public Behaviour, public NavMeshSettings {
public:
    /// Seconds of game time. Fixed, so that a run does not depend on how fast the machine builds.
    static constexpr float UpdateDuration = 0.5f;

    LayerMask layers;
    /// Metres along the world's axes, around this object. Building takes about 0.1 s for each hectare with ground in
    /// it.
    Vector3 size{200, 60, 200};

    static void Describe(Schema<NavMeshSurface>& schema);

    bool HasData() const;
    /// Returns when the new mesh is in use.
    void BuildNavMesh();
    /// Builds on another thread from the colliders as they are now; agents use the old mesh for UpdateDuration more.
    NavMeshOperation UpdateNavMesh();

private:
    struct PendingUpdate;

    void Update() override;
    void OnDisable() override;
    NavMeshSource TakeSnapshot() const;

    std::shared_ptr<PendingUpdate> pending;
};

}  // namespace cw
