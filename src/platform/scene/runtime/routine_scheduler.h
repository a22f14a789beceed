#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class RoutineScheduler;

/// A started routine, with those nested in it.
struct RunningRoutine {
    enum class Wait { None, Frame, Seconds, RealSeconds, EndOfFrame, FixedStep, Routine };

    Ref<Behaviour> owner;
    RoutineScheduler* scheduler = nullptr;
    std::vector<Routine> stack;  ///< The innermost comes last.
    Wait wait = Wait::None;
    int waitFrame = 0;  ///< The frame in which the wait began.
    double wakeTime = 0;
    RoutineHandle awaited;
    bool executing = false;
    bool ended = false;

    void Push(Routine routine);
    void BeginWait(Wait kind, double until = 0);
    /// Runs to the next wait or the end.
    void Resume();
    void Stop();
};

/// Resumes routines, in the order they were started, when their waits are over.
class RoutineScheduler {
public:
    enum class Pass { FixedStep, Update, EndOfFrame };

    RoutineHandle Start(Behaviour& owner, Routine routine);
    void Run(Pass pass);

private:
    friend struct RunningRoutine;

    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<RunningRoutine*> due;
    // Whether a routine began to wait for the fixed step, or for the end of the frame, since that pass last ran. Most
    // frames have none, and the pass need not go through every routine to find that out.
    bool fixedStepWaits = false;
    bool endOfFrameWaits = false;
};

}  // namespace cw
