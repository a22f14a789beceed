#pragma once

#include <functional>
#include <memory>

namespace cw {

/// The points of a frame at which systems run, in order. The comments say what the loop itself does in between.
enum class Phase {
    Input,
    // Each fixed step: FixedUpdate,
    Physics,
    // then the routines that wait for a fixed step.
    BeforeUpdate,  ///< Interpolated bodies are posed here.
    Pointer,
    // Update, delayed calls, routines.
    Navigation,
    Animation,
    // LateUpdate.
    BeforeSkinning,
    Skinning,
    AfterSkinning,
    // Deferred destruction.
    Layout,
    Draw,
    // Routines that wait for the end of the frame; a requested scene load.
    EndOfFrame,
};

/// Keeps a callback in the running application's frame loop for as long as it exists. Within a phase, systems run in
/// the order they were made. One may be dropped at any time, even from inside itself or after the application.
class LoopSystem {
public:
    LoopSystem() = default;
    LoopSystem(Phase phase, std::function<void()> run);
    LoopSystem(LoopSystem&&) = default;
    LoopSystem& operator=(LoopSystem&&) = default;

    explicit operator bool() const { return run != nullptr; }

private:
    std::shared_ptr<std::function<void()>> run;
};

}  // namespace cw
