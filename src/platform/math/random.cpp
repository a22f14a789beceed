/*
 * Draws numbers, points and rotations from one shared engine. Each draw goes through Value, which
 * serves scripted numbers first, so the number and order of draws in a function are part of its
 * repeatable result. NewGuid alone bypasses this.
 */
#include "platform/math/random.h"

#include <deque>
#include <fmt/core.h>
#include <random>

namespace cw::Random {
namespace {

// The standard fixes this engine's output but not that of its distributions, so those are written out here.
std::mt19937_64 stream;
std::deque<float> scripted;

}  // namespace

void Seed(std::uint64_t seed)
{
    stream.seed(seed);
    scripted.clear();
}

void Script(const std::vector<float>& draws)
{
    scripted.assign(draws.begin(), draws.end());
}

float Value()
{
    if (!scripted.empty()) {
        const float draw = scripted.front();
        scripted.pop_front();
        return draw;
    }
    // A float holds 24 bits exactly, and dividing by the largest value makes 1 reachable.
    constexpr std::uint64_t mantissa = (1 << 24) - 1;
    return static_cast<float>(stream() & mantissa) / static_cast<float>(mantissa);
}

float Range(float min, float max)
{
    return Mathf::LerpUnclamped(min, max, Value());
}

int Range(int min, int max)
{
    // In 64 bits, since the width of a full int range overflows int.
    const std::int64_t count = std::int64_t{max} - min;
    if (count <= 0)
        return min;
    const auto offset = static_cast<std::int64_t>(static_cast<double>(Value()) * static_cast<double>(count));
    // A draw of 1 would land on `max`: for 0 to 6 it gives 5.
    return static_cast<int>(min + std::min(offset, count - 1));
}

Vector2 InsideUnitCircle()
{
    const float angle = Range(0.0f, 2 * Mathf::Pi);
    // Area grows with the square of the radius; the root keeps points from crowding the center.
    return Vector2{std::cos(angle), std::sin(angle)} * std::sqrt(Value());
}

Vector3 OnUnitSphere()
{
    // Equal slices of height cover equal areas of a sphere.
    const float height = Range(-1.0f, 1.0f);
    const float angle = Range(0.0f, 2 * Mathf::Pi);
    const float radius = std::sqrt(1 - height * height);
    return {radius * std::cos(angle), height, radius * std::sin(angle)};
}

Vector3 InsideUnitSphere()
{
    const Vector3 direction = OnUnitSphere();
    return direction * std::cbrt(Value());
}

Quaternion Rotation()
{
    const Quaternion facing = Quaternion::LookRotation(OnUnitSphere());
    return facing * Quaternion::AngleAxis(Range(0.0f, 360.0f), Vector3::Forward);
}

std::string NewGuid()
{
    std::random_device entropy;
    std::string guid = fmt::format("{:08x}{:08x}{:08x}{:08x}", entropy(), entropy(), entropy(), entropy());
    // Positions count the dashes already inserted, so they must ascend.
    for (const std::size_t position : {8, 13, 18, 23})
        guid.insert(position, 1, '-');
    return guid;
}

}  // namespace cw::Random
