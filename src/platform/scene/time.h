#pragma once

/// The game's clock, in seconds. It is advanced by the frame loop alone and never reads the wall clock.
namespace cw::Time {

inline constexpr float FixedDeltaTime = 0.02f;

/// Scaled length of this frame; inside a fixed step, FixedDeltaTime.
float DeltaTime();
float UnscaledDeltaTime();
/// Scaled time since the game started; inside a fixed step, that step's time.
float Now();
/// The same with all its digits, for differences that must stay exact after hours of play.
double PreciseNow();
float UnscaledNow();
double PreciseUnscaledNow();
/// Scaled time of the latest fixed step.
double FixedNow();
float SinceSceneLoad();
int FrameCount();
bool InFixedStep();

float Scale();
/// 0 pauses the game from the next frame on. Negative values count as 0.
void SetScale(float scale);

}  // namespace cw::Time
