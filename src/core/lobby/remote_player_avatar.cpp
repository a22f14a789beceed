/*
 * Carries poses both ways between the scene and LobbySession. Each frame the local player's
 * position and yaw are copied from the motor and camera into fields that the session reads and
 * publishes. Poses from the other player enter through AddSnapshot as legs of a queue, and Update
 * moves the body along the front leg until it is done. Park empties that queue, so no old leg can
 * pull the figure back from its parking place.
 */
#include "core/lobby/remote_player_avatar.h"

#include "core/lobby/arrival_spot.h"
#include "platform/scene/schema.h"
#include "player/camera/orbit_follow_camera.h"
#include "player/motor/capsule_character_motor.h"

namespace cw {
namespace {

// Six queued legs of 0.15 s put the figure about 0.9 s behind. From there it plays 1.15 times as
// fast, a leg in about 0.13 s, until fewer than six remain.
constexpr std::size_t Backlog = 6;
constexpr float BacklogSpeed = 1.15f;
constexpr float FarthestPose = 1e5f;

}  // namespace

void RemotePlayerAvatar::Describe(Schema<RemotePlayerAvatar>& schema)
{
    schema.Field("guestVisible", &RemotePlayerAvatar::guestVisible);
    schema.Field("body", &RemotePlayerAvatar::body);
    schema.Field("motor", &RemotePlayerAvatar::motor);
    schema.Field("viewCamera", &RemotePlayerAvatar::viewCamera);
    schema.Action("TeleportLocalPlayer", &RemotePlayerAvatar::TeleportLocalPlayer);
}

void RemotePlayerAvatar::AddSnapshot(Vector3 position, Vector3 euler)
{
    if (!body || !position.IsFinite() || !euler.IsFinite() || position.Magnitude() > FarthestPose)
        return;
    // A leg starts where the queue's last one ends, not where the body is now, so the path has no
    // jumps. Only with an empty queue does it start from the body itself.
    const bool queued = !snapshots.empty();
    snapshots.push_back({queued ? snapshots.back().targetPosition : body->Position(),
                         queued ? snapshots.back().targetRotation : body->Rotation(), position,
                         Quaternion::Euler(euler)});
}

void RemotePlayerAvatar::Park()
{
    snapshots.clear();
    if (body)
        body->SetPosition(ParkingPosition);
}

void RemotePlayerAvatar::TeleportLocalPlayer()
{
    if (!guestVisible && motor)
        motor->Teleport(localPosition, Quaternion::Euler(localEuler), true);
}

bool RemotePlayerAvatar::ArriveBeside(Vector3 position, Vector3 euler)
{
    // A parked pose, within 1 unit of ParkingPosition, says nothing of where the other stands.
    // False makes LobbySession try again at its next tick.
    if (!motor || !position.IsFinite() || !euler.IsFinite() || position.Magnitude() > FarthestPose ||
        Vector3::Distance(position, ParkingPosition) < 1)
        return false;
    const std::optional<Vector3> spot = ArrivalSpot::Beside(*motor, position, Quaternion::Euler(euler));
    // No room still counts as arrived, so the player is not moved later in the middle of play.
    if (!spot)
        return true;
    // Dropping the part along the up axis keeps the player upright when the other stands higher or
    // lower.
    const Vector3 toOther = Vector3::ProjectOnPlane(position - *spot, motor->UpAxis()).Normalized();
    motor->Teleport(*spot, Quaternion::LookRotation(toOther, motor->UpAxis()), true);
    // The camera turns as well, since the yaw sent to the other player is taken from it when there
    // is one.
    if (viewCamera)
        viewCamera->HeadingDirection = toOther;
    return true;
}

void RemotePlayerAvatar::Start()
{
    Park();
    if (motor && !viewCamera)
        viewCamera = motor->GetComponentInChildren<OrbitFollowCamera>(Include::Inactive);
}

void RemotePlayerAvatar::Update()
{
    if (motor)
        CacheLocalPose();
    if (body && !snapshots.empty())
        MoveBody();
}

void RemotePlayerAvatar::CacheLocalPose()
{
    localPosition = motor->SimPosition();
    const Quaternion facing = viewCamera ? viewCamera->transform->Rotation() : motor->SimRotation();
    localEuler = {0, facing.EulerAngles().y, 0};
}

void RemotePlayerAvatar::MoveBody()
{
    PoseSnapshot& leg = snapshots.front();
    // A frame of 0.03 s advances a leg by 0.2, or by 0.23 with a backlog.
    leg.progress += Time::DeltaTime() / SendInterval * (snapshots.size() >= Backlog ? BacklogSpeed : 1);
    body->SetPositionAndRotation(Vector3::Lerp(leg.startPosition, leg.targetPosition, leg.progress),
                                 Quaternion::Lerp(leg.startRotation, leg.targetRotation, leg.progress));
    // This comes last, as popping the front leaves `leg` dangling.
    if (leg.progress >= 1)
        snapshots.pop_front();
}

}  // namespace cw
