/*
 * Turns Left Shift and the remaining stamina into the controller's MaxGroundSpeed. Update picks
 * SprintTick or WalkTick, latches exhaustion once the stamina is spent, and calls Recover whenever
 * the player is not running. UsedStamina counts upwards, so 0 means fully rested. WalkSpeed and
 * RunSpeed are derived from the base speeds and the upgrade, and a freeze holds the speed at 0
 * until UnfreezeMovement.
 */
#include "player/controller/sprint_stamina.h"

#include "economy/upgrades/upgrade_manager.h"
#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "platform/ui/image.h"
#include "player/controller/footstep_audio.h"
#include "player/controller/player_character_controller.h"

namespace cw {
namespace {

// Share of the base speed gained per level: at level 3, LogSpeedInfo reports +30 %.
constexpr float SpeedPerLevel = 0.1f;

}  // namespace

void SprintStamina::Describe(Schema<SprintStamina>& schema)
{
    schema.Field("Controller", &SprintStamina::Controller);
    schema.Field("SpeedUpgrade", &SprintStamina::SpeedUpgrade);
    schema.Field("MaxStamina", &SprintStamina::MaxStamina);
    schema.Field("RecoveryTime", &SprintStamina::RecoveryTime);
    schema.Field("BaseWalkSpeed", &SprintStamina::BaseWalkSpeed);
    schema.Field("BaseRunSpeed", &SprintStamina::BaseRunSpeed);
    schema.Field("BarRoot", &SprintStamina::BarRoot);
    schema.Field("BarFill", &SprintStamina::BarFill);
    schema.Field("BarFillSecondary", &SprintStamina::BarFillSecondary);
    schema.Action("FreezeMovement", &SprintStamina::FreezeMovement);
    schema.Action("UnfreezeMovement", &SprintStamina::UnfreezeMovement);
    schema.Action("SprintTick", &SprintStamina::SprintTick);
    schema.Action("WalkTick", &SprintStamina::WalkTick);
    schema.Action("RecomputeSpeeds", &SprintStamina::RecomputeSpeeds);
    schema.Action("LogSpeedInfo", &SprintStamina::LogSpeedInfo);
    schema.Action("RefreshUpgrade", &SprintStamina::RefreshUpgrade);
}

void SprintStamina::FreezeMovement()
{
    IsFrozen = true;
    IsSprinting = false;
    SetSpeed(0);
}

void SprintStamina::UnfreezeMovement()
{
    IsFrozen = false;
    // FreezeMovement cleared IsSprinting and the ticks do nothing while frozen, so after a freeze
    // this gives walking speed, and the next Update raises it if Shift is held. Called without a
    // freeze, it leaves a runner running.
    SetSpeed(IsSprinting && CanSprint && !IsExhausted ? RunSpeed : WalkSpeed);
}

void SprintStamina::SprintTick()
{
    if (IsFrozen)
        return;
    SetSpeed(RunSpeed);
    IsSprinting = true;
    UsedStamina += Time::DeltaTime();
}

void SprintStamina::WalkTick()
{
    if (IsFrozen)
        return;
    SetSpeed(WalkSpeed);
    IsSprinting = false;
}

void SprintStamina::RecomputeSpeeds()
{
    const float multiplier = UpgradeManager::Multiplier(SpeedUpgrade, SpeedPerLevel);
    // Worked out from the base speeds, not the current ones, so that repeated calls do not
    // compound.
    WalkSpeed = BaseWalkSpeed * multiplier;
    RunSpeed = BaseRunSpeed * multiplier;
}

void SprintStamina::LogSpeedInfo() const
{
    if (!SpeedUpgrade || !UpgradeManager::Instance()) {
        Log::Info("Base speeds apply: there is no {}", SpeedUpgrade ? "upgrade manager" : "speed upgrade");
        return;
    }
    const int level = UpgradeManager::LevelOf(SpeedUpgrade);
    Log::Info("Speed level {} (+{:.0f} %): walking {} becomes {}, running {} becomes {}", level,
              static_cast<float>(level) * SpeedPerLevel * 100, BaseWalkSpeed, WalkSpeed, BaseRunSpeed, RunSpeed);
}

void SprintStamina::RefreshUpgrade()
{
    RecomputeSpeeds();
    LogSpeedInfo();
}

void SprintStamina::OnUpgradeApplied(const std::string& id)
{
    if (SpeedUpgrade && SpeedUpgrade->id == id)
        RefreshUpgrade();
}

void SprintStamina::Awake()
{
    (void)ClaimInstance();
    Footsteps = FindObjectOfType<FootstepAudio>();
    RecomputeSpeeds();
    ShowFill(0);
    SetActive(BarRoot, false);
}

void SprintStamina::Start()
{
    // Not in Awake: the upgrade manager may wake later.
    RefreshUpgrade();
    if (const auto upgrades = UpgradeManager::Instance())
        upgrades->onUpgradeApplied.AddListener(this, &SprintStamina::OnUpgradeApplied);
}

void SprintStamina::Update()
{
    // Frozen time neither uses nor restores stamina, and the bar stays as it was.
    if (IsFrozen)
        return;
    ShowFill(MaxStamina > 0 ? UsedStamina / MaxStamina : 0);
    if (Input::GetKey(KeyCode::LeftShift) && CanSprint && !IsExhausted && MaxStamina > 0)
        SprintTick();
    else
        WalkTick();
    if (UsedStamina >= MaxStamina) {
        CanSprint = false;
        IsExhausted = true;
        // Recover below runs only when not sprinting, so clearing this starts the recovery in the
        // very frame the stamina runs out.
        IsSprinting = false;
    }
    if (!IsSprinting)
        Recover();
    SetActive(BarRoot, IsSprinting || UsedStamina > 0);
}

void SprintStamina::Recover()
{
    // Recovers MaxStamina / RecoveryTime per second: with 5 and 1, a frame of 0.02 s gives back
    // 0.1. A RecoveryTime of 0 gives back everything at once.
    UsedStamina = RecoveryTime > 0 ? std::max(0.0f, UsedStamina - Time::DeltaTime() * MaxStamina / RecoveryTime) : 0;
    // The max above ends at exactly 0, and only that lifts exhaustion; a partly rested player
    // stays at a walk.
    if (UsedStamina > 0 || !IsExhausted)
        return;
    CanSprint = true;
    IsExhausted = false;
    if (Footsteps)
        Footsteps->RearmExhaustedSound();
}

void SprintStamina::ShowFill(float used) const
{
    for (const Ref<Image>& fill : {BarFill, BarFillSecondary})
        if (fill)
            fill->SetFillAmount(used);
}

void SprintStamina::SetSpeed(float speed) const
{
    if (Controller)
        Controller->MaxGroundSpeed = speed;
}

}  // namespace cw
