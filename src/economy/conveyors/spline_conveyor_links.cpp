/*
 * Joins a belt to its two ports, brings it back from a save and takes it away. A drawn belt goes
 * from BeginPreview through PlaceEnd to Connect; a saved one goes from BeginRestore through a
 * staggered wait to TryReattach, and both meet in Attach. The placed flag keeps a finished belt
 * from being restored again, and the endpoint check waits until a belt is placed and no longer
 * restoring.
 */
#include "core/save/save_system.h"
#include "core/save/saveable_entity.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/conveyors/spline_conveyor.h"
#include "lattice/deformers/lattice_deformer_base.h"
#include "platform/physics/collider.h"
#include "platform/splines/spline_container.h"
#include "platform/splines/spline_extrude.h"

namespace cw {
namespace {

constexpr Vector3 TangentIn{-1, 0, 0}, TangentOut{2, 0, 0};
constexpr int FramesPerStaggerIndex = 2;

/// Leaves a port alone that a newer belt has taken since.
template <class Port, class Partner>
void FreePort(const Ref<Port>& port, const Ref<Partner>& partner)
{
    // A port whose partner was destroyed already counts as free, yet it still goes through
    // SetLinkedPort, so that linkChanged is raised.
    if (port && (port->IsFree() || port->LinkedPort() == partner))
        port->SetLinkedPort(nullptr);
}

void Switch(const Ref<Behaviour>& behaviour, bool enabled)
{
    if (behaviour)
        behaviour->SetEnabled(enabled);
}

}  // namespace

void SplineConveyor::BeginPreview()
{
    Switch(GetComponent<SaveableEntity>(), false);
}

void SplineConveyor::PlaceEnd(End end, Vector3 position, Quaternion rotation)
{
    container->spline.SetKnot(static_cast<int>(end), {position, rotation, TangentIn, TangentOut});
    // Only the path is marked stale; the slot count and normalized spacing stay as they were until
    // RecalculateSlots.
    pathStale = true;
}

void SplineConveyor::PlaceEnd(End end, const ConveyorPort& port)
{
    PlaceEnd(end, port.transform->Position(), port.transform->Rotation());
}

void SplineConveyor::Connect(ConveyorOutputPort& output, ConveyorInputPort& input)
{
    // Attach sets the two ports that BuildLinkRecord reads, and the SaveableEntity is switched on
    // last, when the record is complete.
    Attach(output, input);
    EnableColliderAndDeformer();
    MarkPlaced();
    BuildLinkRecord();
    Switch(GetComponent<SaveableEntity>(), true);
}

void SplineConveyor::BuildLinkRecord()
{
    linkRecord = outputPort && inputPort ? ConveyorLinkRecord::Between(*outputPort, *inputPort) : ConveyorLinkRecord{};
}

void SplineConveyor::BeginRestore()
{
    // Set at the start of the restore rather than at its end, so that a second call during the
    // wait does not begin another.
    if (std::exchange(placed, true))
        return;
    cargo.waiting = true;
    // Noted before the wait, since a machine may go during it; TryReattach then tells that apart
    // from a loss in the save.
    endsFoundOnRestore = linkRecord.EndsExist();
    // The counter starts at 1 and is raised first, so the first belt gets index 2 and waits 4
    // frames, the next one 6.
    restoring = StartRoutine(RestoreRoutine(++*restoreCounter));
}

void SplineConveyor::CheckEndpoints()
{
    if (!checking && gameObject->ActiveInHierarchy())
        checking = StartRoutine(CheckRoutine());
}

void SplineConveyor::CheckAllEndpoints()
{
    RemoveDead(*belts);
    for (const Ref<SplineConveyor>& belt : *belts)
        belt->CheckEndpoints();
}

void SplineConveyor::Disconnect(bool destroy)
{
    // Only the output is freed here; the input stays linked to it until OnDestroy.
    FreePort(outputPort, inputPort);
    SaveSystem::Unregister(GetComponent<SaveableEntity>());
    ReleaseAllProducts();
    // It lasts into the next frame, and must not pull a product only to drop it.
    slotCount = 0;
    if (destroy)
        Destroy(gameObject);
}

void SplineConveyor::Start()
{
    // A belt that was saved without its record gets no callback, and would stay a preview for ever.
    if (const auto entity = GetComponent<SaveableEntity>(); entity && entity->IsSpawned()) {
        entity->ApplyPending();
        // If the record's callback has already run, placed is set and this does nothing.
        BeginRestore();
    }
}

void SplineConveyor::OnDestroy()
{
    FreePort(outputPort, inputPort);
    FreePort(inputPort, outputPort);
    ReleaseAllProducts();
}

void SplineConveyor::Attach(ConveyorOutputPort& output, ConveyorInputPort& input)
{
    outputPort = output;
    inputPort = input;
    source = output.Source();
    receiver = input.Receiver();
    // Both knots must be in place before the mesh is rebuilt and the slots are counted, as both
    // depend on the spline.
    PlaceEnd(End::Output, output);
    PlaceEnd(End::Input, input);
    if (const auto extrude = GetComponent<SplineExtrude>())
        extrude->Rebuild();
    RecalculateSlots();
    // Each port holds its own half of the link. Without both, one of them would still count as
    // free and could be given to another belt.
    input.SetLinkedPort(output);
    output.SetLinkedPort(input);
}

void SplineConveyor::EnableColliderAndDeformer()
{
    Switch(GetComponent<Collider>(), true);
    Switch(deformer, true);
}

bool SplineConveyor::TryReattach()
{
    try {
        // Thrown rather than returned, so that a missing record is reported below just like a port
        // that cannot be found.
        if (linkRecord.IsEmpty())
            throw std::runtime_error("its ends were not saved");
        const Ref<ConveyorInputPort> input = linkRecord.FindInputPort();
        const Ref<ConveyorOutputPort> output = linkRecord.FindOutputPort();
        if (input->IsFree() && output->IsFree()) {
            Attach(*output, *input);
            return true;
        }
        Log::Warning("{} gives way to a belt that was drawn while it waited", DebugName());
    } catch (const std::runtime_error& failure) {
        // Ends that were there as the belt came back went in this run, as a belt's ends do when a machine is pulled
        // down or destroyed: nothing of the save is lost.
        if (endsFoundOnRestore) {
            Log::Warning("{} goes with its end, which went before the belt was back: {}", DebugName(), failure.what());
            return false;
        }
        Log::Error("{} cannot be restored: {}", DebugName(), failure.what());
        SaveSystem::ReportLoss(Format("The belt {}", DebugName()), "belt");
    }
    return false;
}

bool SplineConveyor::HasBothEnds() const
{
    // The output's link is compared as well, because a newer belt may have taken that port while
    // both ports still exist.
    return outputPort && inputPort && outputPort->LinkedPort() == inputPort && !outputPort->IsRemoved() &&
           !inputPort->IsRemoved();
}

Routine SplineConveyor::RestoreRoutine(int staggerIndex)
{
    for (int frame = 0; frame < FramesPerStaggerIndex * staggerIndex; ++frame)
        co_await WaitForEndOfFrame{};
    if (!TryReattach()) {
        Disconnect(true);
        co_return;
    }
    // Needs the path and slots that Attach has set up. The restore is still running here, so an
    // endpoint check keeps waiting.
    LoadCargo();
    co_await NextFrame{};
    EnableColliderAndDeformer();
}

void SplineConveyor::LoadCargo()
{
    constexpr float lookAlong = 0.01f;
    for (const CarriedProduct& product : cargo.Unloaded()) {
        const std::size_t before = items.size();
        AddItemAt(product.productId, product.progress);
        if (items.size() == before) {
            Log::Warning("{} drops a saved product of the unknown kind {}", DebugName(), product.productId);
            continue;
        }
        // Those that stand still at the end face the way they went, as moving ones do.
        const Vector3 behind = container->EvaluatePosition(std::max(0.0f, product.progress - lookAlong));
        // Clamping leaves a usable direction at either end: at progress 1 the two points lie at
        // 0.99 and 1.
        const Vector3 ahead = container->EvaluatePosition(std::min(1.0f, product.progress + lookAlong));
        items.back().item->SetLocalRotation(Quaternion::LookRotation(ahead - behind));
    }
    cargo.products.clear();
    cargo.waiting = false;
}

Routine SplineConveyor::CheckRoutine()
{
    for (bool ready = false; !ready;) {
        ready = placed && !restoring;
        // Waits at least once even when the belt is ready, so no belt is disconnected while
        // CheckAllEndpoints is still walking the list.
        co_await WaitForEndOfFrame{};
    }
    if (!HasBothEnds())
        Disconnect(true);
}

}  // namespace cw
