/*
 * Carries products along a spline. Each frame it takes one from the source if there is room, moves
 * those aboard, offers the leading one to the receiver, and sleeps if nothing can change. These
 * steps rely on items being sorted by rising progress, with the newest at the front and the leader
 * at the back. Adding or removing products and recalculating the slots go through NoteStirred,
 * which ends both the standstill and the sleep.
 */
#include "economy/conveyors/spline_conveyor.h"

#include "core/assets/prefab_pool.h"
#include "core/save/save_attributes.h"
#include "economy/conveyors/conveyor_ports.h"
#include "economy/products/product_catalog.h"
#include "lattice/deformers/lattice_deformer_base.h"
#include "lattice/volume/lattice_volume.h"
#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"
#include "platform/splines/spline_container.h"

namespace cw {
namespace {

constexpr float CheckInterval = 15;
/// A product turns only once the way it goes differs from the way it faces by more than this cosine: about 0.08
/// degrees. Along a straight stretch it then never turns, which saves most of the cost of moving it.
constexpr float SameWay = 1 - 1e-6f;

// False for a port that is null or destroyed; it is true only while a port outlasts its dead
// machine.
template <class Port>
bool IsRemoved(const Ref<Port>& port)
{
    return port && port->IsRemoved();
}

}  // namespace

void SplineConveyor::Describe(Schema<SplineConveyor>& schema)
{
    schema.Field("speed", &SplineConveyor::speed);
    schema.Field("spacing", &SplineConveyor::spacing);
    schema.Field("outputPort", &SplineConveyor::outputPort);
    schema.Field("inputPort", &SplineConveyor::inputPort);
    schema.Field("linkRecord", &SplineConveyor::linkRecord, SaveFieldAttribute{},
                 SaveCallbackAttribute{"BeginRestore"});
    schema.Field("cargo", &SplineConveyor::cargo, SaveFieldAttribute{});
    schema.Action("BeginRestore", &SplineConveyor::BeginRestore);
    schema.Action("RecalculateSlots", &SplineConveyor::RecalculateSlots);
    schema.Action("CheckEndpoints", &SplineConveyor::CheckEndpoints);
    schema.Action("Disconnect", &SplineConveyor::Disconnect);
    // RecalculateSlots divides by the spacing.
    schema.Check(
        [](const SplineConveyor& belt) -> std::string { return belt.spacing > 0 ? "" : "spacing must be above 0"; });
}

void SplineConveyor::RecalculateSlots()
{
    // The ends may have moved, so the length must come from a fresh copy of the spline.
    pathStale = true;
    const float length = std::max(Path().Length(), VectorEpsilon);
    // A belt of 10.2 m with a spacing of 0.5 gets ceil(20.4) = 21 slots and a normalized spacing
    // of about 0.049. One of 0.2 m still gets one slot; its normalized spacing of 2.5 then does
    // not matter, since no second product is let on.
    slotCount = std::max(1, static_cast<int>(std::ceil(length / spacing)));
    normalizedSpacing = spacing / length;
    NoteStirred();
}

const Spline& SplineConveyor::Path()
{
    if (std::exchange(pathStale, false))
        path = container->WorldSpline();
    return path;
}

// Callers must add in order of rising progress, since the product goes to the back of items
// whatever its progress. An unknown id adds nothing, which LoadCargo notices by the unchanged
// size.
void SplineConveyor::AddItemAt(int id, float progress)
{
    if (const std::optional<ConveyorItemSlot> slot = ShowProduct(id, progress))
        InsertSlot(items.size(), *slot);
}

void SplineConveyor::InsertSlot(std::size_t index, const ConveyorItemSlot& slot)
{
    items.insert(items.begin() + static_cast<std::ptrdiff_t>(index), slot);
    NoteStirred();
}

void SplineConveyor::NoteStirred()
{
    standingStill = false;
    Wake();
}

void SplineConveyor::Awake()
{
    RemoveDead(*belts);
    belts->emplace_back(this);
    deformer = GetComponent<LatticeDeformerBase>();
    container = GetComponent<SplineContainer>();
    cargo.owner = this;
    // Only the first belt to wake registers the listener; it serves them all and so has no belt as
    // its owner.
    if (!std::exchange(*countingLoads, true))
        SceneManager::SceneLoaded().AddListener(nullptr, [](int) { *restoreCounter = 1; });
    InvokeRepeating(&SplineConveyor::CheckEndpoints, CheckInterval, CheckInterval);
}

void SplineConveyor::Update()
{
    PullProduct();
    // OfferLeadingProduct reads items.back(), which needs at least one product.
    if (items.empty())
        return;
    MoveProducts();
    OfferLeadingProduct();
    SleepIfStuck();
}

void SplineConveyor::SleepIfStuck()
{
    // Standing still, its leading product is at the end and was refused. With no room either, nothing changes here
    // until the receiver does, and it says when.
    if (!standingStill || HasRoom() || !receiver || !source)
        return;
    // Without a teller nothing would wake the belt when the receiver changes, so it stays awake
    // and asks again each frame. Woken by a teller, it is still marked as standing still, so it
    // skips the move and goes straight to offering.
    if (const Object* teller = receiver->ChangeTeller()) {
        ProductFlow::AwaitChange(*teller, *this);
        Sleep();
    }
}

bool SplineConveyor::HasRoom() const
{
    // With a normalized spacing of 0.05, a newest product at 0.05 still blocks the start, and one
    // at 0.06 does not. A slotCount of 0, as Disconnect leaves it, means no room even on an empty
    // belt.
    return std::ssize(items) < slotCount && (items.empty() || items.front().progress > normalizedSpacing);
}

void SplineConveyor::PullProduct()
{
    if (!receiver || !source) {
        if (!receiver && inputPort)
            receiver = inputPort->Receiver();
        if (!source && outputPort)
            source = outputPort->Source();
        return;
    }
    // All the checks come before TakeProduct, since nothing here hands a product back. A dead
    // machine may stand for a while yet, hence the look at both ports.
    if (!HasRoom() || !source->HasProduct() || IsRemoved(outputPort) || IsRemoved(inputPort))
        return;
    if (const std::optional<ConveyorItemSlot> slot = ShowProduct(source->TakeProduct(), 0))
        InsertSlot(0, *slot);
}

void SplineConveyor::MoveProducts()
{
    if (standingStill)
        return;
    const Spline& along = Path();
    for (const ConveyorItemSlot& slot : items) {
        along.Prefetch(slot.progress);
        if (const Transform* shown = slot.item.Get())
            shown->Prefetch();
    }
    // The step is a fraction of the length: at 1 m/s, a frame of 0.02 s moves a product on a 10 m
    // belt by 0.002.
    const float step = speed * Time::DeltaTime() / std::max(along.Length(), VectorEpsilon);
    bool moved = false;
    for (std::size_t index = 0; index < items.size(); ++index) {
        ConveyorItemSlot& slot = items[index];
        // The product ahead has not moved yet in this pass, so the cap comes from its old place.
        // With that one at 0.50 and a normalized spacing of 0.05, a product at 0.449 stops at 0.45
        // instead of reaching 0.451. A queue may thus take some frames to close up, and the belt
        // stands still only after that.
        const float cap = index + 1 < items.size() ? items[index + 1].progress - normalizedSpacing : 1;
        const float progress = std::min({cap, slot.progress + step, 1.0f});
        if (std::exchange(slot.progress, progress) == progress)
            continue;
        moved = true;
        if (Transform* shown = slot.item.Get())
            Show(slot, *shown, along.EvaluatePosition(progress));
    }
    // A step of nothing, as while the game is paused, says nothing about the next one.
    standingStill = !moved && step > 0;
}

void SplineConveyor::Show(ConveyorItemSlot& slot, Transform& shown, Vector3 position)
{
    shown.SetLocalPosition(position);
    const Vector3 travel = position - std::exchange(slot.shownAt, position);
    // The way it goes changes only where the belt bends, and turning is slow.
    if (travel == Vector3::Zero)
        return;
    const Vector3 way = travel.Normalized();
    // The comparison is with the way it was last turned, not with the latest move, so a gentle
    // bend adds up until it passes the threshold. A facing of zero gives a dot product of 0, so
    // the first move turns the product.
    if (Vector3::Dot(way, slot.facing) > SameWay)
        return;
    slot.facing = way;
    shown.SetLocalRotation(Quaternion::LookRotation(way));
}

void SplineConveyor::OfferLeadingProduct()
{
    // A copy, because pop_back destroys the slot before ReleaseProduct needs it.
    const ConveyorItemSlot leading = items.back();
    // TryInsertProduct must be asked last: once it says yes, the product is the receiver's and has
    // to leave the belt. MoveProducts caps progress at exactly 1, so this test is met at the end.
    if (leading.progress < 1 || !receiver || IsRemoved(inputPort) || !receiver->TryInsertProduct(leading.productId))
        return;
    items.pop_back();
    NoteStirred();
    ReleaseProduct(leading);
}

std::optional<ConveyorItemSlot> SplineConveyor::ShowProduct(int id, float progress)
{
    const Ref<ProductDefinition> product = ProductCatalog::Find(id);
    if (!product)
        return std::nullopt;
    const Ref<GameObject> item = PrefabPool::Get(product->prefab);
    // The object must be in place before shownAt is read from it below, or the first move would be
    // measured from wherever the pool left it.
    item->transform->SetPosition(Path().EvaluatePosition(progress));
    if (const auto lattice = item->GetComponent<LatticeVolume>(); lattice && deformer) {
        deformer->Bindings().push_back({.lattice = lattice,
                                        .interpolation = LatticeInterpolation::Cubic,
                                        .influence = {.mask = {.strength = 0}},
                                        .legacyInterpolation = 0});
    }
    return ConveyorItemSlot{
        .productId = id, .progress = progress, .item = item->transform, .shownAt = item->transform->LocalPosition()};
}

void SplineConveyor::ReleaseProduct(const ConveyorItemSlot& slot)
{
    if (!slot.item)
        return;
    // Undoes the binding made in ShowProduct; otherwise the deformer would stay bound to an object
    // that is back in the pool.
    if (const auto lattice = slot.item->GetComponent<LatticeVolume>(); lattice && deformer) {
        std::vector<LatticeBinding>& bindings = deformer->Bindings();
        if (const auto bound = std::ranges::find(bindings, lattice, &LatticeBinding::lattice); bound != bindings.end())
            bindings.erase(bound);
    }
    PrefabPool::Release(slot.item->gameObject);
}

void SplineConveyor::ReleaseAllProducts()
{
    // The list is emptied first, so a second call, as from OnDestroy after Disconnect, finds
    // nothing to release.
    for (const ConveyorItemSlot& slot : std::exchange(items, {}))
        ReleaseProduct(slot);
    NoteStirred();
}

}  // namespace cw
