#include "interaction/interactables/task_item_interactable.h"

#include "economy/progression/progression_registry.h"
#include "interaction/controller/hands.h"
#include "platform/scene/schema.h"

namespace cw {

void TaskItemInteractable::Describe(Schema<TaskItemInteractable>& schema)
{
    schema.Action("Collect", &TaskItemInteractable::Collect);
}

void TaskItemInteractable::Collect()
{
    if (!Hands::CanTake())
        return;
    Hands::Fill();
    if (const auto hints = ProgressionRegistry::Instance(); hints && hints->GetCurrentStepText() == StepText)
        hints->CompleteCurrent();
    Destroy(gameObject);
}

}  // namespace cw
