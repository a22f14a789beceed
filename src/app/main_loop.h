#pragma once

#include <chrono>

namespace cw {

class Application;

/// How long the frame cap makes a frame last at least; zero when there is no cap.
std::chrono::steady_clock::duration ShortestFrame();

/// Follows the clock, within the frame cap, until the game quits or the process is asked to end.
void RunInRealTime(Application& application);

/// Runs frames of 1/60 s without waiting. Ends early for the same reasons.
void RunFrames(Application& application, int frames);

/// Makes an interrupt or a termination request end these loops, so that the game saves on its way out.
void QuitOnSignals();

}  // namespace cw
