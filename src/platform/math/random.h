#pragma once

#include "platform/math/quaternion.h"

#include <cstdint>
#include <string>
#include <vector>

/// The game's one stream of random numbers: the same seed gives the same draws on every machine. Main thread only.
namespace cw::Random {

/// Restarts the stream and drops scripted draws.
void Seed(std::uint64_t seed);
/// For tests: the next draws are these values in 0..1. A range maps 0 to its lowest result and 1 to its highest.
void Script(const std::vector<float>& draws);

/// In 0..1, both included.
float Value();
/// `max` is included.
float Range(float min, float max);
/// `max` is excluded; an empty range gives `min`.
int Range(int min, int max);
Vector2 InsideUnitCircle();
Vector3 InsideUnitSphere();
Vector3 OnUnitSphere();
Quaternion Rotation();

/// A new identifier in the form 8-4-4-4-12 of lowercase hex digits. It neither follows nor disturbs the seed.
std::string NewGuid();

}  // namespace cw::Random
