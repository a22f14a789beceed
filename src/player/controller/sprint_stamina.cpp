#include "player/controller/sprint_stamina.h"

#include "platform/input/input.h"
#include "platform/scene/schema.h"
#include "player/controller/footstep_audio.h"
#include "player/controller/player_character_controller.h"

namespace cw {

void SprintStamina::Describe(Schema<SprintStamina>& schema)
{
    schema.Field("Controller", &SprintStamina::Controller);
    schema.Field("MaxStamina", &SprintStamina::MaxStamina);
    schema.Field("RecoveryTime", &SprintStamina::RecoveryTime);
    schema.Field("UsedStamina", &SprintStamina::UsedStamina);
    schema.Field("BaseWalkSpeed", &SprintStamina::BaseWalkSpeed);
    schema.Field("BaseRunSpeed", &SprintStamina::BaseRunSpeed);
    schema.Action("FreezeMovement", &SprintStamina::FreezeMovement);
    schema.Action("UnfreezeMovement", &SprintStamina::UnfreezeMovement);
}

void SprintStamina::Awake()
{
    if (!Instance())
        TakeInstance();
    Footsteps = FindObjectOfType<FootstepAudio>();
    RecomputeSpeeds();
}

void SprintStamina::FreezeMovement()
{
    IsFrozen = true;
    IsSprinting = false;
    if (Controller)
        Controller->MaxGroundSpeed = 0;
}

void SprintStamina::UnfreezeMovement()
{
    IsFrozen = false;
    Controller->MaxGroundSpeed = IsSprinting && CanSprint && !IsExhausted ? RunSpeed : WalkSpeed;
}

void SprintStamina::RecomputeSpeeds()
{
    WalkSpeed = BaseWalkSpeed;
    RunSpeed = BaseRunSpeed;
}

void SprintStamina::SprintTick()
{
    if (IsFrozen)
        return;
    Controller->MaxGroundSpeed = RunSpeed;
    IsSprinting = true;
    UsedStamina += Time::DeltaTime();
}

void SprintStamina::WalkTick()
{
    if (IsFrozen)
        return;
    Controller->MaxGroundSpeed = WalkSpeed;
    IsSprinting = false;
}

void SprintStamina::Update()
{
    if (IsFrozen)
        return;
    if (Input::GetKey(KeyCode::LeftShift) && CanSprint && !IsExhausted)
        SprintTick();
    else
        WalkTick();
    UpdateBudget();
}

void SprintStamina::UpdateBudget()
{
    if (UsedStamina >= MaxStamina) {
        CanSprint = IsSprinting = false;
        IsExhausted = true;
    }
    if (!IsSprinting)
        UsedStamina = std::max(0.0f, UsedStamina - MaxStamina * Mathf::Progress(Time::DeltaTime(), RecoveryTime));
    if (UsedStamina <= 0 && IsExhausted) {
        CanSprint = true;
        IsExhausted = false;
        if (Footsteps)
            Footsteps->RearmExhaustedSound();
    }
}

}  // namespace cw
