#pragma once

#include "platform/scene/service.h"

namespace cw {

/// The state behind Time. Only the frame loop advances it.
class Clock : public Service<Clock> {
public:
    void BeginFrame(float realSeconds);
    /// Enters the next fixed step that this frame owes. False, and back in frame time, when none is left.
    bool NextFixedStep();

    double now = 0;
    double unscaledNow = 0;
    double fixedNow = 0;
    double sceneLoadedAt = 0;
    float delta = 0;
    float unscaledDelta = 0;
    float scale = 1;
    int frame = 0;
    bool inFixedStep = false;
};

}  // namespace cw
