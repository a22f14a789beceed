#include "economy/conveyors/conveyor_build_tool.h"

#include "economy/collection/collection_display.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/items/item_definition.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/schema.h"
#include "platform/splines/spline_extrude.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

using End = SplineConveyor::End;

constexpr float Reach = 10;
/// Keeps the port's own collider, whose middle the sight line ends in, from counting as in the way.
constexpr float SightMargin = 0.01f;

constexpr const char* PortTaken = "That port already has a belt";
constexpr const char* SameKind = "A belt runs from an orange OUT to a green IN";
constexpr const char* SameMachine = "A belt joins two machines: pick a port on another one";

/// What hides a port: walls, floors and machines, but not belts, critters or the player.
LayerMask SightBlockers()
{
    return LayerMask::Named({"Default", "Ground", "Food", "Interactable", "BuildPiece", "Till"});
}

template <class Port>
Ref<Port> IfUsable(Ref<Port> port)
{
    return port && port->IsFree() && !port->IsRemoved() ? port : nullptr;
}

void PutToolAway()
{
    if (const auto controller = PlayerInteractionController::Instance())
        controller->GoBack();
}

}  // namespace

void ConveyorBuildTool::Describe(Schema<ConveyorBuildTool>& schema)
{
    schema.Field("invalidColour", &ConveyorBuildTool::invalidColour);
    schema.Field("validColour", &ConveyorBuildTool::validColour);
    schema.Field("beltPrefab", &ConveyorBuildTool::beltPrefab);
    schema.Field("aim", &ConveyorBuildTool::aim);
    schema.Field("conveyorItem", &ConveyorBuildTool::conveyorItem);
    schema.Field("reasonText", &ConveyorBuildTool::reasonText);
    schema.Field("onStarted", &ConveyorBuildTool::onStarted);
    schema.Field("onCompleted", &ConveyorBuildTool::onCompleted);
    schema.Field("onStopped", &ConveyorBuildTool::onStopped);
    schema.Field("onAbandoned", &ConveyorBuildTool::onAbandoned);
    schema.Field("onRefused", &ConveyorBuildTool::onRefused);
    schema.Action("Cancel", &ConveyorBuildTool::Cancel);
    schema.Action("Abandon", &ConveyorBuildTool::Abandon);
    schema.Action("RaiseModeReset", &ConveyorBuildTool::RaiseModeReset);
}

void ConveyorBuildTool::Cancel()
{
    PutToolAway();
    DiscardPreview();
}

void ConveyorBuildTool::Abandon()
{
    const bool halfMade = isBuilding;
    Cancel();
    if (halfMade)
        onAbandoned.Invoke();
}

void ConveyorBuildTool::Complete()
{
    if (!previewConveyor || !heldOutput || !heldInput || !CollectionDisplay::Has(conveyorItem))
        return;
    CollectionDisplay::RemoveCount(conveyorItem, 1);
    previewMaterial->color = savedColour;
    previewConveyor->Connect(*heldOutput, *heldInput);
    Log::Info("Laid a belt from {} to {}", heldOutput->gameObject->Path(), heldInput->gameObject->Path());
    ForgetPreview();
    onCompleted.Invoke();
    PutToolAway();
}

void ConveyorBuildTool::Update()
{
    if (isBuilding && HasLostItsHold())
        DiscardPreview();

    const Found found = FindFreePorts();
    const std::string reason = WhyNot(found);
    ShowReason(reason);
    if (!reason.empty() && Input::GetKeyDown(KeyCode::Mouse0))
        onRefused.Invoke();
    if (!isBuilding) {
        ModeChanged->Invoke(ConveyorToolMode::Idle);
        return TryStart(found);
    }
    if (Input::GetKeyDown(KeyCode::Mouse1))
        return Cancel();

    ModeChanged->Invoke(heldOutput ? ConveyorToolMode::HoldingOutput : ConveyorToolMode::HoldingInput);
    const bool canFinish = heldOutput ? DragFreeEnd(End::Input, found.input, *heldOutput)
                                      : DragFreeEnd(End::Output, found.output, *heldInput);
    if (!canFinish || !Input::GetKeyDown(KeyCode::Mouse0))
        return;
    if (heldOutput)
        heldInput = found.input;
    else
        heldOutput = found.output;
    Complete();
}

void ConveyorBuildTool::OnDisable()
{
    ShowReason("");
    DiscardPreview();
    RaiseModeReset();
}

ConveyorBuildTool::Found ConveyorBuildTool::FindFreePorts() const
{
    const Ref<ConveyorPort> aimed = AimedPort();
    if (!aimed)
        return {};
    return {IfUsable(aimed.As<ConveyorOutputPort>()), IfUsable(aimed.As<ConveyorInputPort>()), aimed};
}

Ref<ConveyorPort> ConveyorBuildTool::AimedPort() const
{
    const auto hit = Physics::Raycast(aim->Position(), aim->Forward(), Reach);
    if (!hit)
        return nullptr;
    if (const auto port = hit->collider->GetComponent<ConveyorPort>())
        return port;
    const auto behind = Physics::Raycast(aim->Position(), aim->Forward(), Reach, {LayerMask::Named({"Port"})});
    const Ref<ConveyorPort> port = behind ? behind->collider->GetComponent<ConveyorPort>() : nullptr;
    if (!port)
        return nullptr;
    const Vector3 toMiddle = port->transform->Position() - aim->Position();
    const bool seen = !Physics::Raycast(aim->Position(), toMiddle, toMiddle.Magnitude() - SightMargin,
                                        {SightBlockers(), QueryTriggerInteraction::Ignore});
    return seen ? port : nullptr;
}

std::string ConveyorBuildTool::WhyNot(const Found& found) const
{
    if (!found.aimed || found.aimed->IsRemoved())
        return "";
    if (!found.aimed->IsFree())
        return PortTaken;
    const ConveyorPort* held = heldOutput ? static_cast<const ConveyorPort*>(heldOutput.Get()) : heldInput.Get();
    if (!isBuilding || !held || held == found.aimed.Get())
        return "";
    if ((heldOutput && found.output) || (heldInput && found.input))
        return SameKind;
    return found.aimed->transform->Root() == held->transform->Root() ? SameMachine : "";
}

void ConveyorBuildTool::ShowReason(const std::string& reason)
{
    if (reasonText)
        reasonText->text = reason;
}

void ConveyorBuildTool::TryStart(const Found& found)
{
    if (!found.output == !found.input || !Input::GetKeyDown(KeyCode::Mouse0))
        return;
    const Ref<GameObject> belt = Instantiate(beltPrefab);
    isBuilding = true;
    heldOutput = found.output;
    heldInput = found.input;
    previewConveyor = belt->GetComponent<SplineConveyor>();
    previewExtrude = belt->GetComponent<SplineExtrude>();
    previewMaterial = belt->GetComponent<Renderer>()->OwnMaterial();
    savedColour = previewMaterial->color;
    previewConveyor->BeginPreview();
    if (heldOutput)
        previewConveyor->PlaceEnd(End::Output, *heldOutput);
    else
        previewConveyor->PlaceEnd(End::Input, *heldInput);
    onStarted.Invoke();
}

bool ConveyorBuildTool::DragFreeEnd(End end, const Ref<ConveyorPort>& target, const ConveyorPort& held)
{
    // A knot's tangents lie along its x axis, which the quarter turn points the way the player looks.
    if (target)
        previewConveyor->PlaceEnd(end, *target);
    else
        previewConveyor->PlaceEnd(end, aim->Position() + aim->Forward() * Reach,
                                  aim->Rotation() * Quaternion::AngleAxis(-90, Vector3::Up));
    previewExtrude->Rebuild();
    if (target && target->transform->Root() == held.transform->Root())
        return false;

    const bool canFinish = target && CollectionDisplay::Has(conveyorItem);
    previewMaterial->color = canFinish ? validColour : invalidColour;
    return canFinish;
}

bool ConveyorBuildTool::HasLostItsHold() const
{
    return !previewConveyor || (!IfUsable(heldOutput) && !IfUsable(heldInput));
}

void ConveyorBuildTool::DiscardPreview()
{
    if (previewConveyor)
        Destroy(previewConveyor->gameObject);
    ForgetPreview();
}

void ConveyorBuildTool::ForgetPreview()
{
    previewConveyor = nullptr;
    previewExtrude = nullptr;
    previewMaterial = nullptr;
    heldOutput = nullptr;
    heldInput = nullptr;
    if (std::exchange(isBuilding, false))
        onStopped.Invoke();
}

}  // namespace cw
