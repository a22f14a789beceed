#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class LineRenderer;

/// The holder's end of a leash: it calls an agent to this object, and pins point 1 of this object's line.
class NavAgentFollower : public Behaviour {
public:
    Ref<Component> agentSource;  ///< Anything on the agent's object.
    Vector3 linePoint;

    static void Describe(Schema<NavAgentFollower>& schema);

private:
    void Start() override;
    void Update() override;

    Ref<LineRenderer> line;
};

/// The loose end: point 0 of this object's line follows a target's local position.
class LineEndFollower : public Behaviour {
public:
    Vector3 linePoint;
    Ref<Transform> target;

    static void Describe(Schema<LineEndFollower>& schema);

private:
    void Update() override;
};

}  // namespace cw
