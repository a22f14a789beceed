/*
 * Runs the drawing of a belt as a small state machine, stepped once a frame by Update. Each frame
 * first drops a belt whose held port was lost, then picks a port under the crosshair, works out
 * why it will not do, and either starts a belt or drags the free end of the one begun. While a
 * belt is being drawn one of heldOutput and heldInput is set; the second click fills the other,
 * and Complete spends the item and connects the two. Every way out ends in ForgetPreview, which
 * clears the shared preview state and raises onStopped.
 */
#include "economy/conveyors/conveyor_build_tool.h"

#include "economy/collection/collection_display.h"
#include "economy/conveyors/conveyor_port_aim.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/items/item_definition.h"
#include "interaction/controller/player_interaction_controller.h"
#include "platform/input/input.h"
#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"
#include "platform/scene/schema.h"
#include "platform/splines/spline_extrude.h"
#include "platform/ui/text.h"

namespace cw {
namespace {

using End = SplineConveyor::End;

// Also the distance at which the free end floats ahead of the aim when it has no port to rest on.
constexpr float Reach = 10;
/// As far as a port's word can be read: a port there is seen, but out of reach.
constexpr float SightRange = 16;
/// How long the reason for a click that met no port stays up.
constexpr float MissedClickNoticeTime = 2.5f;

constexpr const char* PortTaken = "That port already has a belt";
constexpr const char* SameKind = "A belt runs from an orange OUT to a green IN";
constexpr const char* SameMachine = "A belt joins two machines: pick a port on another one";
constexpr const char* TooFar = "Too far away: walk up to that port";
constexpr const char* NoBeltOwned = "No belt left: buy belts in the shop";
constexpr const char* NoPortToStart = "No port there: aim at an orange OUT or a green IN";
constexpr const char* NoInputThere = "No port there: aim at a green IN on another machine";
constexpr const char* NoOutputThere = "No port there: aim at an orange OUT on another machine";

// Passes a null port through as null, so the result of a failed cast can be handed in directly.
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
    // Read before Cancel, which clears isBuilding through ForgetPreview.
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
    // Takes the preview's tint off, or the laid belt would keep validColour.
    previewMaterial->color = savedColour;
    previewConveyor->Connect(*heldOutput, *heldInput);
    Log::Info("Laid a belt from {} to {}", heldOutput->gameObject->Path(), heldInput->gameObject->Path());
    // Must come before PutToolAway: should that disable the tool, OnDisable discards whatever
    // preview is still remembered, and that would destroy the belt just laid. It also means that
    // onStopped is raised before onCompleted.
    ForgetPreview();
    onCompleted.Invoke();
    PutToolAway();
}

void ConveyorBuildTool::Update()
{
    // Done before the search, so that the rest of the frame judges ports as for a new belt and
    // nothing below reads a lost port.
    if (isBuilding && HasLostItsHold())
        DiscardPreview();

    const Found found = FindFreePorts();
    const bool clicked = Input::GetKeyDown(KeyCode::Mouse0);
    const std::string reason = WhyNot(found);
    if (WouldDo(found))
        missedClickReason.clear();
    else if (clicked) {
        // Left empty when the port has a reason of its own, which ShowReason already puts up.
        // onRefused is raised in both cases.
        missedClickReason = reason.empty() ? WhyAClickMissed(found) : "";
        missedClickTime = Time::Now();
        onRefused.Invoke();
    }
    ShowReason(reason);
    // The frame that starts a belt ends here, so one press cannot both start and finish it.
    if (!isBuilding) {
        ModeChanged->Invoke(ConveyorToolMode::Idle);
        return TryStart(found);
    }
    if (Input::GetKeyDown(KeyCode::Mouse1))
        return Cancel();

    ModeChanged->Invoke(heldOutput ? ConveyorToolMode::HoldingOutput : ConveyorToolMode::HoldingInput);
    // A port between Reach and SightRange still gives its reason, but the belt must not snap to
    // it, so dragging sees no port at all.
    const Found reachable = found.outOfReach ? Found{} : found;
    const bool canFinish = heldOutput ? DragFreeEnd(End::Input, reachable.input, *heldOutput)
                                      : DragFreeEnd(End::Output, reachable.output, *heldInput);
    if (!canFinish || !clicked)
        return;
    if (heldOutput)
        heldInput = found.input;
    else
        heldOutput = found.output;
    Complete();
}

void ConveyorBuildTool::OnDisable()
{
    missedClickReason.clear();
    ShowReason("");
    DiscardPreview();
    RaiseModeReset();
}

ConveyorBuildTool::Found ConveyorBuildTool::FindFreePorts() const
{
    // Of the ports under the crosshair, one that would do wins over one nearer the crosshair that would not, so that a
    // port right beside another, or beside the one held, can still be taken.
    const std::vector<AimedPort> aimed = ConveyorPortAim::UnderCrosshair(*aim, SightRange);
    if (aimed.empty())
        return {};
    const auto found = [](const AimedPort& each) -> Found {
        return {IfUsable(each.port.As<ConveyorOutputPort>()), IfUsable(each.port.As<ConveyorInputPort>()), each.port,
                each.distance > Reach};
    };
    for (const AimedPort& each : aimed)
        if (Found usable = found(each); WouldDo(usable))
            return usable;
    // None would do, so one is chosen for its reason. The held port has none to give and is passed
    // over, unless nothing else is under the crosshair.
    const auto other = std::ranges::find_if(aimed, [&](const AimedPort& each) { return !IsHeld(*each.port); });
    return found(other == aimed.end() ? aimed.front() : *other);
}

// The test for the held port is needed because WhyNot is empty for it as well, which alone would
// read as consent. A usable output or input also means that aimed is set.
bool ConveyorBuildTool::WouldDo(const Found& found) const
{
    return (found.output || found.input) && !IsHeld(*found.aimed) && WhyNot(found).empty();
}

bool ConveyorBuildTool::IsHeld(const ConveyorPort& port) const
{
    return &port == heldOutput.Get() || &port == heldInput.Get();
}

// The first reason that applies wins, so the order matters. A taken port 12 away is past Reach and
// reads TooFar, not PortTaken; at exactly 10 it is still in reach. An output on the held output's
// own machine reads SameKind, as the kind is compared before the machine. Ownership is asked only
// once a belt is begun, so a player with none can start one and learns of it at the second port.
std::string ConveyorBuildTool::WhyNot(const Found& found) const
{
    if (!found.aimed || found.aimed->IsRemoved() || (isBuilding && IsHeld(*found.aimed)))
        return "";
    if (found.outOfReach)
        return TooFar;
    if (!found.aimed->IsFree())
        return PortTaken;
    if (!isBuilding)
        return "";
    const ConveyorPort& held = heldOutput ? static_cast<const ConveyorPort&>(*heldOutput) : *heldInput;
    if ((heldOutput && found.output) || (heldInput && found.input))
        return SameKind;
    if (found.aimed->transform->Root() == held.transform->Root())
        return SameMachine;
    return CollectionDisplay::Has(conveyorItem) ? "" : NoBeltOwned;
}

// A click on the held port ends up here too, since WhyNot stays silent about it, and is answered
// as a second pick on the same machine.
std::string ConveyorBuildTool::WhyAClickMissed(const Found& found) const
{
    if (found.aimed && IsHeld(*found.aimed))
        return SameMachine;
    if (!isBuilding)
        return NoPortToStart;
    return heldOutput ? NoInputThere : NoOutputThere;
}

// After a miss at time 40 the notice shows at 42.4 and is gone at 42.5. With no reason and no
// recent miss the text is emptied.
void ConveyorBuildTool::ShowReason(const std::string& reason)
{
    // A port's own reason shows while it is aimed at; that of a click which met none stays up for a moment after.
    const bool missedLately = !missedClickReason.empty() && Time::Now() - missedClickTime < MissedClickNoticeTime;
    if (reasonText)
        reasonText->text = !reason.empty() || !missedLately ? reason : missedClickReason;
}

void ConveyorBuildTool::TryStart(const Found& found)
{
    if (!WouldDo(found) || !Input::GetKeyDown(KeyCode::Mouse0))
        return;
    const Ref<GameObject> belt = Instantiate(beltPrefab);
    isBuilding = true;
    heldOutput = found.output;
    heldInput = found.input;
    previewConveyor = belt->GetComponent<SplineConveyor>();
    previewExtrude = belt->GetComponent<SplineExtrude>();
    previewMaterial = belt->GetComponent<Renderer>()->OwnMaterial();
    // Taken before DragFreeEnd first tints the material, so that Complete can put it back.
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

    // With no belt owned the end still snaps to the port, but in invalidColour, and the click does
    // not finish.
    const bool canFinish = target && CollectionDisplay::Has(conveyorItem);
    previewMaterial->color = canFinish ? validColour : invalidColour;
    return canFinish;
}

// The end not yet chosen is null and so never usable; the hold therefore rests on the one held
// port, and is lost when that is removed or stops being free.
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

// Lets go of the preview without destroying it, which is what Complete needs. It may be called
// again with nothing in hand: the exchange raises onStopped once for each belt, and clears the
// flag before listeners run.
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
