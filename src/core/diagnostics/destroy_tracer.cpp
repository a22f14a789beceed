/*
 * Destroys its object at once or after a delay, and logs the call stack first. DestroyAfter arms a
 * timer that Update advances; both ways end in DestroyNow.
 */
#include "core/diagnostics/destroy_tracer.h"

#include "platform/scene/schema.h"
#include "platform/storage/operating_system.h"

namespace cw {
namespace {

constexpr size_t OwnFrames = 2;
// Counts from the innermost frame and includes the skipped ones, which leaves 10 - 2 = 8 callers.
constexpr size_t MaxDepth = 10;

}  // namespace

void DestroyTracer::Describe(Schema<DestroyTracer>& schema)
{
    schema.Field("timerActive", &DestroyTracer::timerActive);
    schema.Field("delay", &DestroyTracer::delay);
    schema.Action("DestroyAfter", &DestroyTracer::DestroyAfter);
    schema.Action("DestroyNow", &DestroyTracer::DestroyNow);
    schema.Action("LogTrace", &DestroyTracer::LogTrace);
}

// Calling it again restarts the wait from zero. A delay of zero or less destroys the object at the
// next Update.
void DestroyTracer::DestroyAfter(float seconds)
{
    delay = seconds;
    elapsed = 0;
    timerActive = true;
}

void DestroyTracer::Update()
{
    if (!timerActive)
        return;
    elapsed += Time::DeltaTime();
    if (elapsed >= delay)
        DestroyNow();
}

void DestroyTracer::DestroyNow()
{
    LogTrace();
    Destroy(gameObject);
}

// Inlined, it would have no frame of its own, and a caller would be left out in its place.
[[gnu::noinline]] void DestroyTracer::LogTrace() const
{
    LogFrames(CaptureStack());
}

void DestroyTracer::LogFrames(std::span<const StackFrame> frames) const
{
    Log::Info("{} is being destroyed.", Name());
    Log::Info("Called from:");
    // With 5 frames it logs indices 2 to 4, with 12 it logs 2 to 9, and with 2 or fewer none.
    for (size_t depth = OwnFrames; depth < std::min(frames.size(), MaxDepth); ++depth)
        Log::Info("  {}", ToString(frames[depth]));
}

}  // namespace cw
