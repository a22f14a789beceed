#pragma once

#include "platform/scene/behaviour.h"

#include <span>

namespace cw {

struct StackFrame;

/// Destroys its object on request, and logs who asked.
class DestroyTracer : public Behaviour {
public:
    bool timerActive = false;
    float delay = 0;  ///< Seconds.

    static void Describe(Schema<DestroyTracer>& schema);

    void DestroyAfter(float seconds);
    void DestroyNow();
    void LogTrace() const;
    /// Logs up to eight callers, leaving out the two innermost frames, which are the tracer's own.
    void LogFrames(std::span<const StackFrame> frames) const;

private:
    float elapsed = 0;

    void Update() override;
};

}  // namespace cw
