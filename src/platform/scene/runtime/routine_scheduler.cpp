/*
 * Runs each routine as a stack of coroutine frames, of which the innermost executes. Awaiting
 * something records a wait in the RunningRoutine and suspends, which hands control back to Resume
 * and from there to the scheduler. Run picks the routines whose wait is due in the given pass and
 * resumes them. A routine that finishes, is stopped or lets an exception escape is only marked as
 * ended, and a later Run drops it from the list.
 */
#include "platform/scene/runtime/routine_scheduler.h"

namespace cw {
namespace {

using Wait = RunningRoutine::Wait;

// The fixed-step and end-of-frame passes serve only their own kind of wait; all others end in the
// Update pass.
bool IsDue(const RunningRoutine& routine, RoutineScheduler::Pass pass)
{
    using Pass = RoutineScheduler::Pass;
    if (pass != Pass::Update)
        return routine.wait == (pass == Pass::FixedStep ? Wait::FixedStep : Wait::EndOfFrame);

    // Frame times are floats, so sixty frames of 1/60 s may fall a hair short of a second.
    constexpr double roundingSlack = 1e-6;
    // A wait begun in frame 12 ends in frame 13 at the earliest, even one of zero seconds.
    const bool laterFrame = routine.waitFrame != Time::FrameCount();
    switch (routine.wait) {
    case Wait::Frame:
        return laterFrame;
    case Wait::Seconds:
        return laterFrame && routine.wakeTime <= Time::PreciseNow() + roundingSlack;
    case Wait::RealSeconds:
        return laterFrame && routine.wakeTime <= Time::PreciseUnscaledNow() + roundingSlack;
    case Wait::Routine:
        return !routine.awaited.IsRunning();
    default:
        return false;
    }
}

}  // namespace

void RunningRoutine::Push(Routine routine)
{
    // The promise reaches its wait state through this pointer, so it must be set before the frame
    // is first resumed.
    routine.frame.promise().running = this;
    stack.push_back(std::move(routine));
}

void RunningRoutine::BeginWait(Wait kind, double until)
{
    wait = kind;
    waitFrame = Time::FrameCount();
    wakeTime = until;
    // These flags let Run skip the whole walk when nothing waits for its pass.
    if (kind == Wait::FixedStep)
        scheduler->fixedStepWaits = true;
    else if (kind == Wait::EndOfFrame)
        scheduler->endOfFrameWaits = true;
}

void RunningRoutine::Resume()
{
    executing = true;
    wait = Wait::None;
    // Goes round again when a frame was suspended or finished without beginning a wait. That is
    // how a nested routine starts, and how its caller continues after it, within the same pass.
    while (!ended && wait == Wait::None) {
        const auto innermost = stack.back().frame;
        innermost.resume();
        // The final suspend keeps a finished frame in existence so that it can be asked this;
        // popping it then frees it.
        if (innermost.done())
            stack.pop_back();
        ended = ended || stack.empty();
    }
    executing = false;
    if (ended)
        Stop();
}

// Frees the innermost frame first, so that a nested routine goes before the one awaiting it.
void RunningRoutine::Stop()
{
    ended = true;
    // A frame that is executing cannot be freed under itself; Resume comes back here at its next wait.
    while (!executing && !stack.empty())
        stack.pop_back();
}

RoutineHandle RoutineScheduler::Start(Behaviour& owner, Routine routine)
{
    // Holds its own share of the routine, since the first Resume may start others and so change
    // the list.
    const auto running = routines.emplace_back(std::make_shared<RunningRoutine>());
    running->owner = owner;
    running->scheduler = this;
    running->Push(std::move(routine));
    RoutineHandle handle(running);
    // Keeps the owner's list from growing with every routine it has ever started.
    std::erase_if(owner.routines, [](const RoutineHandle& earlier) { return !earlier.IsRunning(); });
    owner.routines.push_back(handle);
    // Runs the body up to its first wait, so the returned handle may already name an ended
    // routine.
    running->Resume();
    return handle;
}

void RoutineScheduler::Run(Pass pass)
{
    // The flag is cleared before anything resumes, so that a routine which waits for the next such
    // pass can set it again.
    if (pass == Pass::FixedStep && !std::exchange(fixedStepWaits, false))
        return;
    if (pass == Pass::EndOfFrame && !std::exchange(endOfFrameWaits, false))
        return;
    // Chosen first, so that a wait that begins during this pass does not also end in it. The same walk drops the
    // routines that have ended.
    due.clear();
    std::size_t kept = 0;
    for (std::size_t index = 0; index < routines.size(); ++index) {
        if (routines[index]->ended)
            continue;
        if (IsDue(*routines[index], pass))
            due.push_back(routines[index].get());
        if (kept != index)
            routines[kept] = std::move(routines[index]);
        ++kept;
    }
    routines.erase(routines.begin() + static_cast<std::ptrdiff_t>(kept), routines.end());
    // One routine may stop another that is due in the same pass, hence the second check.
    for (RunningRoutine* routine : due)
        if (!routine->ended)
            routine->Resume();
}

bool RoutineHandle::IsRunning() const
{
    const auto running = routine.lock();
    return running && !running->ended;
}

void RoutineHandle::Stop()
{
    if (const auto running = routine.lock())
        running->Stop();
}

void Routine::promise_type::unhandled_exception()
{
    LogCurrentException(running->owner.Get(), "A routine");
    // The frame is still executing, so this only marks the end, and Resume then frees the whole
    // stack. An exception in a nested routine thus ends its callers too, without reaching them.
    running->Stop();
}

std::suspend_always Routine::promise_type::await_transform(NextFrame)
{
    running->BeginWait(Wait::Frame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSeconds wait)
{
    running->BeginWait(Wait::Seconds, Time::PreciseNow() + wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForSecondsRealtime wait)
{
    running->BeginWait(Wait::RealSeconds, Time::PreciseUnscaledNow() + wait.seconds);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForEndOfFrame)
{
    running->BeginWait(Wait::EndOfFrame);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(WaitForFixedUpdate)
{
    running->BeginWait(Wait::FixedStep);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(const RoutineHandle& other)
{
    // If the other routine has ended already, this one still suspends and goes on at the next
    // Update pass.
    running->awaited = other;
    running->BeginWait(Wait::Routine);
    return {};
}

std::suspend_always Routine::promise_type::await_transform(Routine&& nested)
{
    // No wait is begun here, which tells Resume to enter the nested routine at once.
    running->Push(std::move(nested));
    return {};
}

}  // namespace cw
