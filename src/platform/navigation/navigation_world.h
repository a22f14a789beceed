#pragma once

#include "platform/scene/loop_system.h"
#include "platform/scene/ref.h"
#include "platform/scene/service.h"

namespace cw {

class NavMeshAgent;
class NavMeshSurface;
class WalkableMesh;

/// Holds the one navigation mesh in use and moves the agents over it, after Update.
class NavigationWorld final : public Service<NavigationWorld> {
public:
    NavigationWorld();
    ~NavigationWorld();

    /// Null when there is none.
    const WalkableMesh* Mesh() const { return mesh.get(); }
    bool IsMeshOf(const NavMeshSurface& surface) const;
    /// Moves every agent over to the new mesh, which may be null.
    void SetMesh(std::unique_ptr<WalkableMesh> newMesh, NavMeshSurface& from);

    void Add(NavMeshAgent& agent) { agents.push_back(&agent); }
    void Remove(NavMeshAgent& agent) { std::erase(agents, &agent); }

private:
    void MoveAgents();

    std::unique_ptr<WalkableMesh> mesh;
    Ref<NavMeshSurface> source;
    std::vector<NavMeshAgent*> agents;
    std::size_t firstInTurn = 0;
    LoopSystem system;
};

}  // namespace cw
