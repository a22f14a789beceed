/*
 * Two behaviours that each set one end of a line renderer on their own object, in every frame. The
 * first also sends a navigation agent after its object.
 */
#include "core/props/leash.h"

#include "platform/navigation/nav_mesh_agent.h"
#include "platform/rendering/line_renderer.h"
#include "platform/scene/schema.h"

namespace cw {

void NavAgentFollower::Describe(Schema<NavAgentFollower>& schema)
{
    schema.Field("agentSource", &NavAgentFollower::agentSource);
    schema.Field("linePoint", &NavAgentFollower::linePoint);
}

void NavAgentFollower::Start()
{
    line = GetComponent<LineRenderer>();
}

void NavAgentFollower::Update()
{
    line->SetPosition(1, linePoint);
    // The destination is renewed each frame, because this object may have moved since the last.
    agentSource->GetComponent<NavMeshAgent>()->SetDestination(transform->Position());
}

void LineEndFollower::Describe(Schema<LineEndFollower>& schema)
{
    schema.Field("linePoint", &LineEndFollower::linePoint);
    schema.Field("target", &LineEndFollower::target);
}

void LineEndFollower::Update()
{
    // This overwrites `linePoint` each frame, so a value set from outside lasts only until the
    // next Update. The position is relative to the target's parent.
    linePoint = target->LocalPosition();
    GetComponent<LineRenderer>()->SetPosition(0, linePoint);
}

}  // namespace cw
