#pragma once

#include "economy/conveyors/conveyor_cargo.h"
#include "economy/conveyors/conveyor_link_record.h"
#include "economy/products/product_flow.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/run_static.h"
#include "platform/splines/spline.h"

namespace cw {

class ConveyorPort;
class LatticeDeformerBase;
class SplineContainer;

/// One product on a belt. A belt's products are read and moved every frame, so this is kept small.
struct ConveyorItemSlot {
    int productId = NoProduct;
    float progress = 0;   ///< 0 at the output port, 1 at the input port.
    Ref<Transform> item;  ///< What shows it, from the PrefabPool.
    /// Where its object was put, and the way it was turned to face, along its latest move (zero until it is first
    /// turned). Kept here, since reading them back from objects all over memory is what made a big factory slow.
    Vector3 shownAt{};
    Vector3 facing{};
};

/// A belt from an output port to an input port. It pulls products from the one and offers them to the other; behind a
/// refused product the rest queue up. Those that carry a lattice bulge its mesh. A full belt at a standstill sleeps
/// until the machine at its end says that it may take the product after all.
///
/// It saves its two ends and what rides it, and removes itself when the machine at either end goes. Its object must
/// keep the identity pose, since world poses are written into its spline as they are.
class SplineConveyor : public Behaviour {
public:
    /// The indices of its spline's two knots.
    enum class End { Output = 0, Input = 1 };

    float speed = 1;       ///< Metres per second.
    float spacing = 0.5f;  ///< The least distance between two products, in metres.
    Ref<IProductReceiver> receiver;
    Ref<IProductSource> source;
    Ref<ConveyorOutputPort> outputPort;
    Ref<ConveyorInputPort> inputPort;

    static void Describe(Schema<SplineConveyor>& schema);

    // Carrying products: spline_conveyor.cpp.

    /// The newest first.
    const std::vector<ConveyorItemSlot>& Items() const { return items; }
    int SlotCount() const { return slotCount; }
    void RecalculateSlots();
    /// Adds a product ahead of all the others, without asking whether there is room.
    void AddItemAt(int id, float progress);

    // Its two ends: spline_conveyor_links.cpp.

    /// Keeps a belt that is still being drawn out of the save file, until Connect.
    void BeginPreview();
    /// Moves one end, where the belt then runs along the rotation's x axis. The mesh is not rebuilt.
    void PlaceEnd(End end, Vector3 position, Quaternion rotation);
    void PlaceEnd(End end, const ConveyorPort& port);
    /// Makes it a finished belt between two free ports.
    void Connect(ConveyorOutputPort& output, ConveyorInputPort& input);
    void MarkPlaced() { placed = true; }
    void BuildLinkRecord();
    /// Finds its ports again by the saved record, some frames later. Does nothing to a belt that is already placed.
    void BeginRestore();
    /// At the end of the frame, or once it is finished or restored, removes the belt if it has lost an end.
    void CheckEndpoints();
    static void CheckAllEndpoints();
    /// Frees the output port, leaves the save file and drops its products. Being destroyed frees the input port.
    void Disconnect(bool destroy);

private:
    /// Gives each restore of a scene load a longer wait than the one before, so that a big factory comes back without a
    /// stall. Each load starts again, or the belts of a late load would stand idle for seconds.
    static inline RunStatic<int> restoreCounter{1};
    static inline RunStatic<bool> countingLoads{false};
    /// Oldest first. Searching a busy scene for them would cost a whole frame each time a machine falls.
    static inline RunStatic<std::vector<Ref<SplineConveyor>>> belts;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void PullProduct();
    bool HasRoom() const;
    void MoveProducts();
    /// Puts a product that moved where it now is, facing the way it went.
    static void Show(ConveyorItemSlot& slot, Transform& shown, Vector3 position);
    void OfferLeadingProduct();
    /// The path that its products follow, in world space: a copy of its spline's, taken again once its shape changed.
    const Spline& Path();
    /// Nothing for an id that the catalogue lacks.
    std::optional<ConveyorItemSlot> ShowProduct(int id, float progress);
    /// At `index` in `items`.
    void InsertSlot(std::size_t index, const ConveyorItemSlot& slot);
    void ReleaseProduct(const ConveyorItemSlot& slot);
    void ReleaseAllProducts();
    /// Its products no longer stand as they did after the latest move step.
    void NoteStirred();
    void SleepIfStuck();

    void Attach(ConveyorOutputPort& output, ConveyorInputPort& input);
    void EnableColliderAndDeformer();
    bool TryReattach();
    bool HasBothEnds() const;
    Routine RestoreRoutine(int staggerIndex);
    /// Puts back on the belt what rode it when it was saved.
    void LoadCargo();
    Routine CheckRoutine();

    // What a frame reads comes first and together.
    std::vector<ConveyorItemSlot> items;
    int slotCount = 0;
    float normalizedSpacing = 0;  ///< `spacing` as a fraction of the length.
    /// No product moved in the latest move step, and none has come or gone since: the next step would move none
    /// either, so it is skipped. A belt backed up to a full machine costs next to nothing.
    bool standingStill = false;
    bool pathStale = true;
    /// Kept here rather than two objects away, in the container and the pose of its object.
    Spline path;
    Ref<SplineContainer> container;
    Ref<LatticeDeformerBase> deformer;
    ConveyorLinkRecord linkRecord;
    ConveyorCargo cargo;
    bool placed = false;
    bool endsFoundOnRestore = false;  ///< Whether both ends were there when its restore began.
    RoutineHandle restoring;
    RoutineHandle checking;
};

}  // namespace cw
