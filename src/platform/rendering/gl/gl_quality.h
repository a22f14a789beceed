#pragma once

namespace cw {

/// What the graphics driver can afford.
struct GlQuality {
    int samples;  ///< For each pixel. With 1, edges are smoothed afterwards.
    int shadowMapSize;
    bool softShadows;

    /// Modest on a software renderer, else fine. CRITTERWORKS_GRAPHICS=fast or =fine in the environment overrules that.
    static GlQuality Detect();
};

}  // namespace cw
