#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class NavMeshSurface;

/// Builds the navigation mesh with some objects out of the way, and a little later again with them in place.
class NavMeshBakeHelper : public Behaviour {
public:
    Ref<NavMeshSurface> surface;
    std::vector<Ref<GameObject>> hiddenObjects;
    float repeatDelay = 5;  ///< Seconds from BakeHidden to ShowAndBake.
    bool hideBeforeBake = true;

    static void Describe(Schema<NavMeshBakeHelper>& schema);

    void BakeHidden();
    void ShowAndBake();
    void Bake();

private:
    void Start() override { BakeHidden(); }
    void SetObjectsActive(bool active) const;
};

}  // namespace cw
