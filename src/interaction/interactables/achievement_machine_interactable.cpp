/*
 * Steps a payout console through arming, starting and paying out, one step for each interaction.
 * The console's own state decides the step, and nothing is remembered here, so the prompt and the
 * interaction cannot drift apart as long as both test the states alike.
 */
#include "interaction/interactables/achievement_machine_interactable.h"

#include "economy/income/payout_console.h"
#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"

namespace cw {

void AchievementMachineInteractable::Describe(Schema<AchievementMachineInteractable>& schema)
{
    using Self = AchievementMachineInteractable;
    schema.Field("machine", &Self::machine);
    schema.Field("insertText", &Self::insertText);
    schema.Field("needItemText", &Self::needItemText);
    schema.Field("collectText", &Self::collectText);
    schema.Field("startText", &Self::startText);
    schema.Field("onArmed", &Self::onArmed);
    schema.Field("onPaidOut", &Self::onPaidOut);
    schema.Field("onStarted", &Self::onStarted);
}

bool AchievementMachineInteractable::CanInteract()
{
    return machine && machine->state != PayoutConsoleState::Running;
}

std::string AchievementMachineInteractable::GetPrompt()
{
    if (!CanInteract())
        return {};
    if (machine->state == PayoutConsoleState::Idle)
        return Hands::AreFull() ? insertText : needItemText;
    // Running and Idle are dealt with above, so whatever is neither of them nor Armed is taken as
    // ready to pay out.
    return machine->state == PayoutConsoleState::Armed ? startText : collectText;
}

bool AchievementMachineInteractable::Interact()
{
    if (!CanInteract())
        return false;
    if (machine->state == PayoutConsoleState::Idle) {
        if (!Hands::AreFull())
            return false;
        // The event comes after both changes, so its listeners find the console armed and the
        // hands emptied.
        machine->Arm();
        Hands::Empty();
        onArmed.Invoke();
    } else if (machine->state == PayoutConsoleState::Armed) {
        machine->Run();
        onStarted.Invoke();
    } else {
        machine->Payout();
        onPaidOut.Invoke();
    }
    // The base Interact is not called, so `onInteract` stays silent and the three step events take
    // its place.
    return true;
}

void AchievementMachineInteractable::Awake()
{
    Interactable::Awake();
    if (!machine)
        machine = GetComponent<PayoutConsole>();
}

}  // namespace cw
