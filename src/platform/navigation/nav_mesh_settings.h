#pragma once

namespace cw {

/// Who walks a navigation mesh, and how finely it is built. Lengths are in metres.
struct NavMeshSettings {
    float agentRadius = 0.4f;
    float agentHeight = 1;
    float stepHeight = 0.35f;
    float maxSlope = 45;  ///< Degrees.
    float cellSize = 0.2f;
    /// Square metres. Smaller islands, such as the roof of a machine, are left out so that nothing is put down there.
    float minIslandArea = 16;
};

}  // namespace cw
