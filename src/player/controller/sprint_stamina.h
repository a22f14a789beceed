#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class FootstepAudio;
class Image;
class PlayerCharacterController;
class UpgradeDefinition;

/// Owns the player's ground speed: walking, running while Left Shift is held and stamina lasts, or frozen. Once the
/// stamina has run out, it must come back in full before the player can run again.
class SprintStamina : public Behaviour, public Singleton<SprintStamina> {
public:
    Ref<PlayerCharacterController> Controller;
    Ref<FootstepAudio> Footsteps;
    Ref<UpgradeDefinition> SpeedUpgrade;
    float MaxStamina = 5;    ///< Seconds of running.
    float RecoveryTime = 1;  ///< Seconds in which all of it comes back.
    float UsedStamina = 0;
    float BaseWalkSpeed = 4;  ///< Metres per second.
    float BaseRunSpeed = 8;
    Ref<GameObject> BarRoot;  ///< Shown while any stamina is used.
    Ref<Image> BarFill;       ///< Both fills show the share that is used.
    Ref<Image> BarFillSecondary;
    bool IsSprinting = false;
    bool CanSprint = true;
    bool IsExhausted = false;
    float WalkSpeed = 0;
    float RunSpeed = 0;
    bool IsFrozen = false;

    static void Describe(Schema<SprintStamina>& schema);

    void FreezeMovement();
    void UnfreezeMovement();
    void SprintTick();
    void WalkTick();
    void RecomputeSpeeds();
    void LogSpeedInfo() const;
    void RefreshUpgrade();
    void OnUpgradeApplied(const std::string& id);

private:
    void Awake() override;
    void Start() override;
    void Update() override;
    void Recover();
    void ShowFill(float used) const;
    void SetSpeed(float speed) const;
};

}  // namespace cw
