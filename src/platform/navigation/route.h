#pragma once

#include "platform/navigation/walkable_mesh.h"

#include <recastnavigation/DetourPathCorridor.h>

namespace cw {

/// An agent's place on one mesh and the way from there to its goal. It must not outlive the mesh.
///
/// The mesh is consulted once for each stride; in between, the agent glides along a straight line.
class Route {
public:
    Route(const WalkableMesh& walkable, WalkableMesh::Spot start);

    Vector3 Position() const { return position; }
    /// The reachable point nearest to the goal.
    Vector3 End() const { return {corridor.getTarget()[0], corridor.getTarget()[1], corridor.getTarget()[2]}; }
    /// True at the end of a path that was too long to plan in one go.
    bool NeedsExtending() const { return finished && cutShort; }

    /// The goal may be off the mesh or cut off from here.
    void PlanTo(Vector3 newGoal);
    /// Walks up to that many metres, and no nearer to the goal than `stoppingDistance` once the way to it is straight.
    /// False when there was no walking to do.
    bool Advance(float distance, float stoppingDistance);

private:
    Vector3 StrideEnd() const { return {corridor.getPos()[0], corridor.getPos()[1], corridor.getPos()[2]}; }
    /// False at the end of the path.
    bool BeginStride();
    float DistanceLeft(float stoppingDistance) const;
    void CutCorners();

    const WalkableMesh& mesh;
    dtPathCorridor corridor;
    Vector3 position;
    Vector3 goal;
    bool onLastLeg = true;
    bool finished = true;
    bool cutShort = false;
};

}  // namespace cw
