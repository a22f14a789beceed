/*
 * Lets an item on the ground be collected into the player's hands, after which the object is
 * destroyed.
 */
#include "interaction/interactables/task_item_interactable.h"

#include "economy/progression/progression_registry.h"
#include "interaction/controller/hands.h"
#include "interaction/interactables/carry/carry_interactable.h"
#include "platform/scene/schema.h"

namespace cw {

void TaskItemInteractable::Describe(Schema<TaskItemInteractable>& schema)
{
    schema.Action("Collect", &TaskItemInteractable::Collect);
}

std::string TaskItemInteractable::GetPrompt()
{
    return Hands::HaveNoRoom() ? CarryInteractable::DefaultHandsFullPrompt : Interactable::GetPrompt();
}

void TaskItemInteractable::Collect()
{
    if (!Hands::CanTake())
        return;
    Hands::Fill();
    // Only a current step whose text equals StepText is completed. At another step, or with no
    // registry, the item is still collected.
    if (const auto hints = ProgressionRegistry::Instance(); hints && hints->GetCurrentStepText() == StepText)
        hints->CompleteCurrent();
    Destroy(gameObject);
}

}  // namespace cw
