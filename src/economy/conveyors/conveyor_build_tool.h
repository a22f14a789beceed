#pragma once

#include "economy/conveyors/spline_conveyor.h"
#include "platform/math/color.h"

namespace cw {

class ItemDefinition;
class Material;
class SplineExtrude;
class Text;

enum class ConveyorToolMode { Reset = -1, Idle = 0, HoldingOutput = 1, HoldingInput = 2 };

/// Draws a belt between two machines: a click on a free port of either kind, then one on a free port of the other.
/// A right click cancels. Finishing and cancelling both put the tool away.
class ConveyorBuildTool : public Behaviour {
public:
    /// Raised every frame while a tool is out.
    static inline RunStatic<Event<ConveyorToolMode>> ModeChanged;

    Color invalidColour;
    Color validColour;
    Ref<GameObject> beltPrefab;
    Ref<Transform> aim;
    Ref<ItemDefinition> conveyorItem;  ///< One unit is needed, and spent, for each belt.
    Ref<Text> reasonText;              ///< Says why the port under the crosshair will not do.
    Event<> onStarted;
    Event<> onCompleted;
    Event<> onStopped;    ///< Whenever the preview ends, finished or not.
    Event<> onAbandoned;  ///< A belt was half made when the tool was put away from outside.
    Event<> onRefused;    ///< A click on a port that will not do.

    static void Describe(Schema<ConveyorBuildTool>& schema);
    static void RaiseModeReset() { ModeChanged->Invoke(ConveyorToolMode::Reset); }

    bool IsBuilding() const { return isBuilding; }
    void Cancel();
    /// As Cancel, but a belt half made is reported through onAbandoned.
    void Abandon();
    /// Does nothing unless both ends are held and a belt is owned.
    void Complete();

private:
    /// The port under the crosshair, whether it is free or not, and the same again by its kind if it is free.
    struct Found {
        Ref<ConveyorOutputPort> output;
        Ref<ConveyorInputPort> input;
        Ref<ConveyorPort> aimed;
        bool outOfReach = false;
    };

    void Update() override;
    void OnDisable() override;
    Found FindFreePorts() const;
    /// Whether a click there starts or finishes a belt.
    bool WouldDo(const Found& found) const;
    bool IsHeld(const ConveyorPort& port) const;
    /// Empty when the port under the crosshair would do, when there is none, or when it is the one held.
    std::string WhyNot(const Found& found) const;
    /// For a click that met no port that would do, and no reason of that port's own.
    std::string WhyAClickMissed(const Found& found) const;
    void ShowReason(const std::string& reason);
    void TryStart(const Found& found);
    /// True when the free end lies on a port that would finish the belt.
    bool DragFreeEnd(SplineConveyor::End end, const Ref<ConveyorPort>& target, const ConveyorPort& held);
    bool HasLostItsHold() const;
    void DiscardPreview();
    void ForgetPreview();

    bool isBuilding = false;
    Ref<SplineExtrude> previewExtrude;
    Ref<ConveyorOutputPort> heldOutput;
    Ref<ConveyorInputPort> heldInput;
    Ref<SplineConveyor> previewConveyor;
    Ref<Material> previewMaterial;
    Color savedColour;
    std::string missedClickReason;
    float missedClickTime = -Mathf::Infinity;
};

}  // namespace cw
