#pragma once

#include "platform/scene/behaviour.h"

#include <deque>

namespace cw {

class CapsuleCharacterMotor;
class OrbitFollowCamera;

/// Stands between the player and the lobby: it keeps the local pose ready to be sent, and moves the other player's
/// figure smoothly through the poses that arrive.
class RemotePlayerAvatar : public Behaviour {
public:
    static constexpr Vector3 ParkingPosition{0, -5000, 0};
    /// Seconds between two poses.
    static constexpr float SendInterval = 0.15f;

    Vector3 localPosition;
    Vector3 localEuler;         ///< Yaw only.
    bool guestVisible = false;  ///< Otherwise a guest tells its host that it is parked.
    Ref<Transform> body;
    Ref<CapsuleCharacterMotor> motor;
    Ref<OrbitFollowCamera> viewCamera;  ///< Looked for below the motor, when not set.

    static void Describe(Schema<RemotePlayerAvatar>& schema);

    /// Queues a leg of the way. A pose that is not finite, or absurdly far away, is ignored.
    void AddSnapshot(Vector3 position, Vector3 euler);
    /// Puts the figure out of sight at once.
    void Park();
    void TeleportLocalPlayer();
    /// Puts the local player a few steps beside the other one, facing it, when there is room; else leaves it where it
    /// is. False while the pose tells nothing of where the other stands.
    bool ArriveBeside(Vector3 position, Vector3 euler);

private:
    struct PoseSnapshot {
        Vector3 startPosition;
        Quaternion startRotation;
        Vector3 targetPosition;
        Quaternion targetRotation;
        float progress = 0;
    };

    void Start() override;
    void Update() override;
    void CacheLocalPose();
    void MoveBody();

    std::deque<PoseSnapshot> snapshots;
};

}  // namespace cw
