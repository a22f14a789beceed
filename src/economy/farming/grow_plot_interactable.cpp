/*
 * Turns one key into the next step for a plot, chosen by the plot's state, and words the prompt by
 * the same state. Watering and harvesting call the plot directly and then raise their event.
 * Planting goes the other way round: Interact only raises `onPlanted`, and the plot's Plant, which
 * OnEnable adds as a listener, changes the state. Awake has to find the plot before OnEnable can
 * connect it.
 */
#include "economy/farming/grow_plot_interactable.h"

#include "economy/farming/grow_plot.h"
#include "interaction/controller/hands.h"
#include "interaction/controller/player_interaction_controller.h"
#include "interaction/interactables/key_label.h"
#include "platform/scene/schema.h"

namespace cw {

void GrowPlotInteractable::Describe(Schema<GrowPlotInteractable>& schema)
{
    using Self = GrowPlotInteractable;
    schema.Field("plot", &Self::plot);
    schema.Field("plantPrompt", &Self::plantPrompt);
    schema.Field("needItemPrompt", &Self::needItemPrompt);
    schema.Field("waterPrompt", &Self::waterPrompt);
    schema.Field("harvestPrompt", &Self::harvestPrompt);
    schema.Field("growingPrompt", &Self::growingPrompt);
    schema.Field("requireCarried", &Self::requireCarried);
    schema.Field("logCarryState", &Self::logCarryState);
    schema.Field("onPlanted", &Self::onPlanted);
    schema.Field("onWatered", &Self::onWatered);
    schema.Field("onHarvested", &Self::onHarvested);
    schema.Action("Use", &Self::Use);
}

bool GrowPlotInteractable::IsEmpty() const
{
    return plot && plot->state == PlotState::Empty;
}

bool GrowPlotInteractable::IsPlanted() const
{
    return plot && plot->state == PlotState::Planted;
}

bool GrowPlotInteractable::IsReady() const
{
    return plot && plot->state == PlotState::Ready;
}

bool GrowPlotInteractable::CanInteract()
{
    // A growing plot takes no press, but is looked at all the same, so that its prompt says how it is getting on.
    return plot && !plot->interactionLocked;
}

std::string GrowPlotInteractable::GetPrompt()
{
    if (logCarryState && requireCarried && IsEmpty())
        LogCarryState();
    const std::string text = StateText();
    // An empty text is returned bare, so that no key label appears without words. A growing plot
    // gets this by default, as `growingPrompt` starts out empty.
    return text.empty() ? text : KeyLabel::AppendAction(text, actionName);
}

bool GrowPlotInteractable::Interact()
{
    if (!plot || plot->IsRemoved() || plot->state == PlotState::Growing)
        return false;
    if (IsEmpty()) {
        // Checked before anything changes: a press with empty hands plants nothing and raises no
        // event.
        if (requireCarried && !Hands::AreFull())
            return false;
        if (requireCarried)
            Hands::Empty();
        // This is what plants. Without the listener from OnEnable the plot would stay Empty,
        // though the hands have been emptied.
        onPlanted.Invoke();
    } else if (IsPlanted()) {
        plot->Water();
        onWatered.Invoke();
    } else {
        // Only Ready is left here, since Growing was turned away at the top.
        plot->Harvest();
        onHarvested.Invoke();
    }
    return true;
}

void GrowPlotInteractable::Use()
{
    if (!requireCarried || !IsEmpty())
        Interact();
}

void GrowPlotInteractable::Awake()
{
    Interactable::Awake();
    FindMachine(plot);
}

void GrowPlotInteractable::OnEnable()
{
    Interactable::OnEnable();
    if (plot)
        onPlanted.AddListener(&*plot, &GrowPlot::Plant);
}

void GrowPlotInteractable::OnDisable()
{
    Interactable::OnDisable();
    // Must name the same object and method as OnEnable did, or Plant would stay connected and run
    // twice after the next enable.
    if (plot)
        onPlanted.RemoveListener(&*plot, &GrowPlot::Plant);
}

std::string GrowPlotInteractable::StateText() const
{
    if (IsEmpty())
        return requireCarried && !Hands::AreFull() ? needItemPrompt : plantPrompt;
    // The plot's own wording wins over the interactable's when it has any.
    if (IsPlanted())
        return plot->waterPrompt.empty() ? waterPrompt : plot->waterPrompt;
    if (IsReady())
        return plot->harvestPrompt.empty() ? harvestPrompt : plot->harvestPrompt;
    // With a plot, only Growing gets this far.
    return plot ? growingPrompt : "";
}

void GrowPlotInteractable::LogCarryState() const
{
    Log::Info("{} needs a carried item", DebugName());
    Log::Info("There is a player: {}", PlayerInteractionController::Instance() != nullptr);
    Log::Info("The player carries something: {}", Hands::AreFull());
}

}  // namespace cw
