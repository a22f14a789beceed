/*
 * Shows or hides a machine's port prompts each time the belt tool announces a mode, listening only
 * while enabled. Whether a port is free is looked up at that moment, so linking it later does not
 * by itself change its prompts.
 */
#include "economy/conveyors/conveyor_tool_prompt_switcher.h"

#include "economy/conveyors/conveyor_build_tool.h"
#include "economy/conveyors/conveyor_ports.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

void ShowPrompts(const std::vector<Ref<GameObject>>& prompts, const Ref<ConveyorPort>& port, bool wanted)
{
    for (const Ref<GameObject>& prompt : prompts)
        SetActive(prompt, wanted && (!port || port->IsFree()));
}

}  // namespace

void ConveyorToolPromptSwitcher::Describe(Schema<ConveyorToolPromptSwitcher>& schema)
{
    schema.Field("inputPrompts", &ConveyorToolPromptSwitcher::inputPrompts);
    schema.Field("outputPrompts", &ConveyorToolPromptSwitcher::outputPrompts);
    schema.Field("inputPort", &ConveyorToolPromptSwitcher::inputPort);
    schema.Field("outputPort", &ConveyorToolPromptSwitcher::outputPort);
}

void ConveyorToolPromptSwitcher::OnEnable()
{
    ConveyorBuildTool::ModeChanged->AddListener(this, &ConveyorToolPromptSwitcher::OnModeChanged);
}

void ConveyorToolPromptSwitcher::OnDisable()
{
    ConveyorBuildTool::ModeChanged->RemoveListeners(this);
}

void ConveyorToolPromptSwitcher::OnModeChanged(ConveyorToolMode mode)
{
    using enum ConveyorToolMode;
    // Modes outside this range leave the prompts as they last stood.
    if (mode < Reset || mode > HoldingInput)
        return;
    // With an output in hand the tool needs an input, and the other way round; when idle it can
    // start from either.
    ShowPrompts(inputPrompts, inputPort, mode == Idle || mode == HoldingOutput);
    ShowPrompts(outputPrompts, outputPort, mode == Idle || mode == HoldingInput);
}

}  // namespace cw
