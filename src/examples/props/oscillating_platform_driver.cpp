/*
 * Works out a platform's pose from the clock and the pose it had at Start. Start also makes this
 * object the platform's driver, and ComputeGoalPose then supplies the goal poses. Nothing is
 * accumulated between calls, so the step length goes unused and rounding errors cannot build up.
 */
#include "examples/props/oscillating_platform_driver.h"

#include "platform/scene/schema.h"
#include "player/motor/kinematic_platform_body.h"

namespace cw {

void OscillatingPlatformDriver::Describe(Schema<OscillatingPlatformDriver>& schema)
{
    schema.Field("platform", &OscillatingPlatformDriver::platform);
    schema.Field("translationAxis", &OscillatingPlatformDriver::translationAxis);
    schema.Field("translationAmplitude", &OscillatingPlatformDriver::translationAmplitude);
    schema.Field("translationFrequency", &OscillatingPlatformDriver::translationFrequency);
    schema.Field("spinAxis", &OscillatingPlatformDriver::spinAxis);
    schema.Field("spinSpeed", &OscillatingPlatformDriver::spinSpeed);
    schema.Field("swingAxis", &OscillatingPlatformDriver::swingAxis);
    schema.Field("swingAmplitude", &OscillatingPlatformDriver::swingAmplitude);
    schema.Field("swingFrequency", &OscillatingPlatformDriver::swingFrequency);
}

void OscillatingPlatformDriver::Start()
{
    startPosition = platform->SimPosition();
    startRotation = platform->SimRotation();
    platform->Driver = this;
}

void OscillatingPlatformDriver::ComputeGoalPose(Vector3& position, Quaternion& rotation, float)
{
    // In double precision, or the platform would judder after a few hours of play.
    const double time = Time::PreciseNow();
    const auto wave = [time](float frequency) { return static_cast<float>(std::sin(time * frequency)); };
    // Wrapped while still a double, so the float stays small and precise. After 100 s at speed 10,
    // a share of 0.5 gives 500 degrees, wrapped to 140.
    const auto spun = [&](float share) { return static_cast<float>(std::fmod(time * spinSpeed * share, 360)); };

    // Normalizing leaves the reach to the amplitude alone, whatever the length of the axis.
    position = startPosition + translationAxis.Normalized() * (wave(translationFrequency) * translationAmplitude);
    const Quaternion swing = Quaternion::Euler(swingAxis.Normalized() * (wave(swingFrequency) * swingAmplitude));
    // Applied from right to left: the starting rotation, then the rocking, then the spin.
    rotation = Quaternion::Euler(spun(spinAxis.x), spun(spinAxis.y), spun(spinAxis.z)) * swing * startRotation;
}

}  // namespace cw
