#pragma once

#include "platform/navigation/nav_mesh_surface.h"
#include "platform/scene/singleton.h"

namespace cw {

/// Keeps the navigation mesh in step with what the player builds. A burst of requests leads to one rebuild.
class NavMeshRebaker : public Behaviour, public Singleton<NavMeshRebaker> {
public:
    Ref<NavMeshSurface> surface;
    float rebuildDelay = 0.5f;  ///< Seconds of quiet after the last request.
    bool updateAsync = true;
    bool buildOnStart = true;  ///< Without it, requests wait for BuildNow.

    static void Describe(Schema<NavMeshRebaker>& schema);

    void RequestRebuild();
    /// In the background when there is a mesh to use meanwhile.
    void RebuildNow();
    /// Always at once; it settles any pending request.
    void BuildNow();

private:
    void Awake() override;
    void Start() override;
    void Update() override;

    bool pending = false;
    float remaining = 0;
    NavMeshOperation operation;
    bool built = false;
};

/// Lets an event ask for a rebuild, in scenes that may have no rebaker.
class NavMeshRebuildTrigger : public Behaviour {
public:
    static void Describe(Schema<NavMeshRebuildTrigger>& schema);

    void RequestRebuild() const;
};

}  // namespace cw
