#include "app/main_loop.h"

#include "platform/rendering/graphics.h"
#include "platform/rendering/screen.h"
#include "platform/scene/application.h"

#include <chrono>
#include <csignal>
#include <thread>
#include <utility>

namespace cw {
namespace {

using Clock = std::chrono::steady_clock;

constexpr int StandardFrameRate = 60;
/// Seconds. After a longer stall, such as a dragged window, the game goes on where it was and does not leap ahead.
constexpr float LongestFrame = 1.0f / 3;

volatile std::sig_atomic_t signalled = 0;

void NoteSignal(int signal)
{
    signalled = 1;
    // A second one ends even a game that has hung.
    std::signal(signal, SIG_DFL);
}

bool ShouldGoOn(const Application& application)
{
    return !signalled && !application.QuitRequested();
}

}  // namespace

Clock::duration ShortestFrame()
{
    // With nothing to draw, an uncapped loop would only burn a processor.
    const int cap = Graphics::CanDraw() && !Screen::IsMinimized() ? Screen::TargetFrameRate() : StandardFrameRate;
    return cap > 0 ? Clock::duration(std::chrono::seconds(1)) / cap : Clock::duration::zero();
}

void RunInRealTime(Application& application)
{
    float seconds = 1.0f / StandardFrameRate;
    Clock::time_point frameStart = Clock::now();
    Clock::time_point nextFrame = frameStart;
    while (ShouldGoOn(application)) {
        application.Step(seconds);
        // Counting from the last deadline, not from waking, keeps oversleeping from lowering the rate.
        nextFrame = std::max(nextFrame + ShortestFrame(), Clock::now());
        std::this_thread::sleep_until(nextFrame);
        const Clock::time_point now = Clock::now();
        seconds = std::min(std::chrono::duration<float>(now - std::exchange(frameStart, now)).count(), LongestFrame);
    }
}

void RunFrames(Application& application, int frames)
{
    for (int frame = 0; frame < frames && ShouldGoOn(application); ++frame)
        application.Step(1.0f / StandardFrameRate);
}

void QuitOnSignals()
{
    std::signal(SIGINT, NoteSignal);
    std::signal(SIGTERM, NoteSignal);
}

}  // namespace cw
