#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class FootstepAudio;
class PlayerCharacterController;

/// Owns the player's ground speed: Left Shift runs for as long as the stamina lasts. Once that is used up, it must
/// come back in full before the player can run again.
class SprintStamina : public Behaviour, public Singleton<SprintStamina> {
public:
    Ref<PlayerCharacterController> Controller;
    Ref<FootstepAudio> Footsteps;  ///< Found on waking.
    float MaxStamina = 5;          ///< Seconds of running.
    float RecoveryTime = 1;        ///< Seconds in which all of it comes back.
    float UsedStamina = 0;
    float BaseWalkSpeed = 4;
    float BaseRunSpeed = 8;

    bool IsSprinting = false;
    bool CanSprint = true;
    bool IsExhausted = false;
    bool IsFrozen = false;
    float WalkSpeed = 0;
    float RunSpeed = 0;

    static void Describe(Schema<SprintStamina>& schema);

    /// Holds the player, and the stamina, still until UnfreezeMovement.
    void FreezeMovement();
    void UnfreezeMovement();
    void RecomputeSpeeds();
    /// One frame of running, or of walking. Neither does anything while frozen.
    void SprintTick();
    void WalkTick();

private:
    void Awake() override;
    void Update() override;
    void UpdateBudget();
};

}  // namespace cw
