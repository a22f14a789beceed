// How the simulated player gets about. It reads the camera and the character, and touches only the keys and the mouse.

#include "player/camera/orbit_follow_camera.h"
#include "player/motor/capsule_character_motor.h"
#include "support/simulated_player.h"

namespace cw {
namespace {

constexpr float LookInputPerPixel = 0.1f;
/// Seconds' worth of its speed that a character glides on after the key is released.
constexpr float CoastTime = 0.06f;

Ref<CapsuleCharacterMotor> FollowedMotor()
{
    return OrbitFollowCamera::Instance()->FollowTarget()->GetComponentInParent<CapsuleCharacterMotor>();
}

/// The mouse motion that turns the camera to look along `direction`.
Vector2 StrokeTowards(Vector3 direction)
{
    const OrbitFollowCamera& camera = *OrbitFollowCamera::Instance();
    const Vector3 up = camera.FollowTarget()->Up();
    const float right = Vector3::SignedAngle(camera.HeadingDirection, Vector3::ProjectOnPlane(direction, up), up);
    const float rise = Vector3::Angle(up, camera.transform->Forward()) - Vector3::Angle(up, direction);
    return Vector2{camera.InvertHorizontal ? -right : right, camera.InvertVertical ? -rise : rise} /
           (camera.LookSensitivity * LookInputPerPixel);
}

}  // namespace

Vector3 SimulatedPlayer::Position()
{
    return FollowedMotor()->SimPosition();
}

void SimulatedPlayer::LookAt(Vector3 point)
{
    // The first frame lets a new camera find its target; the second stroke makes up for any drift during the first.
    game.Step();
    for (int stroke = 0; stroke < 2; ++stroke)
        MoveMouseBy(StrokeTowards(point - OrbitFollowCamera::Instance()->FollowTarget()->Position()));
}

bool SimulatedPlayer::WalkTo(Vector3 point, float reach, float seconds)
{
    game.Step();
    const Ref<CapsuleCharacterMotor> motor = FollowedMotor();
    const auto wayLeft = [&] { return Vector3::ProjectOnPlane(point - motor->SimPosition(), motor->UpAxis()); };
    const auto speed = [&] { return Vector3::ProjectOnPlane(motor->MoveVelocity, motor->UpAxis()).Magnitude(); };

    bool arrived = false;
    for (float time = 0; motor && !arrived && time < seconds; time += RunningGame::FrameTime) {
        const bool near = wayLeft().Magnitude() <= reach;
        const bool walking = !near && wayLeft().Magnitude() > speed() * CoastTime + reach / 2;
        arrived = near && speed() < 0.2f;
        // The keys go by the camera as the last frame left it, so the first frame only turns.
        Send(KeyEvent{KeyCode::W, walking && time > 0});
        MoveMouseBy(walking ? StrokeTowards(wayLeft()) : Vector2{});
    }
    KeyUp(KeyCode::W);
    game.Step();
    return arrived;
}

}  // namespace cw
