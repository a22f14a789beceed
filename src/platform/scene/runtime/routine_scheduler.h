#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// A started routine, with those nested in it.
struct RunningRoutine {
    enum class Wait { None, Frame, Seconds, RealSeconds, EndOfFrame, FixedStep, Routine };

    Ref<Behaviour> owner;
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
    std::vector<std::shared_ptr<RunningRoutine>> routines;
    std::vector<RunningRoutine*> due;
};

}  // namespace cw
