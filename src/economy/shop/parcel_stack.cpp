/*
 * Keeps a pile of objects as a list of numbered places and derives each position from the number.
 * A StackedParcel enters through Receive when it is enabled and goes through Release when it
 * leaves or is disabled; both change which object holds which place. Update then moves each object
 * towards the PlacePosition of its number, so a change in the list is all it takes to make parcels
 * drop or shift.
 */
#include "economy/shop/parcel_stack.h"

#include "platform/scene/scene_manager.h"
#include "platform/scene/schema.h"

#include <algorithm>
#include <numeric>

namespace cw {

void ParcelStack::Describe(Schema<ParcelStack>& schema)
{
    schema.Field("columns", &ParcelStack::columns);
    schema.Field("rows", &ParcelStack::rows);
    schema.Field("spacing", &ParcelStack::spacing);
    schema.Field("firstHeight", &ParcelStack::firstHeight);
    schema.Field("layerHeight", &ParcelStack::layerHeight);
    schema.Field("dropSpeed", &ParcelStack::dropSpeed);
    schema.Field("onArrived", &ParcelStack::onArrived);
    schema.Field("onEmptied", &ParcelStack::onEmptied);
}

void ParcelStack::Awake()
{
    if (!ClaimInstance())
        Log::Warning("{} is a second parcel stack, and stays empty", gameObject->Path());
}

void ParcelStack::Receive(Ref<GameObject> parcel)
{
    if (!parcel || std::ranges::count(places, parcel) > 0)
        return;
    if (const auto free = std::ranges::find(places, nullptr); free != places.end())
        *free = parcel;
    else
        places.push_back(parcel);
    parcel->transform->SetRotation(transform->Rotation());
    onArrived.Invoke();
}

void ParcelStack::Release(Ref<GameObject> parcel)
{
    // A null parcel would match a free place, so the test below turns it away as well.
    const auto found = std::ranges::find(places, parcel);
    if (!parcel || found == places.end())
        return;
    // Those above settle, and the newest parcel fills the gap, which is then the top of its column: nothing floats.
    // The newest comes sideways or down, never up from a lower layer.
    const auto layer = static_cast<std::size_t>(std::max(1, columns * rows));
    auto gap = static_cast<std::size_t>(found - places.begin());
    // With 9 places to a layer and 12 parcels, releasing place 1 brings the parcel at 10 down to 1
    // and makes 10 the gap; place 19 does not exist, so the loop ends. The parcel at 11 then moves
    // to 10, and the empty place 11 is cut off the end.
    for (; gap + layer < places.size() && places[gap + layer]; gap += layer)
        places[gap] = places[gap + layer];
    places[gap] = nullptr;
    const auto newest = std::ranges::find_if(places.rbegin(), places.rend(),
                                             [](const Ref<GameObject>& each) { return each != nullptr; });
    // When no parcel is left, this wraps round to the largest value, so the test against rend()
    // must come first below.
    const auto newestPlace = static_cast<std::size_t>(places.rend() - newest) - 1;
    if (newest != places.rend() && newestPlace / layer >= gap / layer)
        places[gap] = std::exchange(*newest, nullptr);
    while (!places.empty() && !places.back())
        places.pop_back();
    if (places.empty())
        onEmptied.Invoke();
}

Vector3 ParcelStack::PlacePosition(int place) const
{
    const int cells = std::max(1, columns * rows);
    // The cells of one layer, nearest to the middle first, so that a single parcel sits in the middle of the pad.
    std::vector<int> order(static_cast<std::size_t>(cells));
    std::iota(order.begin(), order.end(), 0);
    const auto offset = [&](int cell) {
        const int column = cell % std::max(1, columns);
        const int row = cell / std::max(1, columns);
        return Vector2{(static_cast<float>(column) - static_cast<float>(columns - 1) / 2) * spacing,
                       (static_cast<float>(row) - static_cast<float>(rows - 1) / 2) * spacing};
    };
    // Equal distances keep their cell order. On a 3 by 3 pad that gives 4, then 1, 3, 5, 7, then
    // the corners 0, 2, 6, 8. Place 10 is thus cell 1 in the second layer, at a height of 0.37 +
    // 0.62 = 0.99. A place must not be negative.
    std::ranges::stable_sort(order, {}, [&](int cell) { return offset(cell).SqrMagnitude(); });
    const Vector2 across = offset(order[static_cast<std::size_t>(place % cells)]);
    const int layer = place / cells;
    const float up = firstHeight + static_cast<float>(layer) * layerHeight;
    return transform->TransformPoint({across.x, up, across.y});
}

int ParcelStack::Count() const
{
    return static_cast<int>(
        std::ranges::count_if(places, [](const Ref<GameObject>& parcel) { return parcel != nullptr; }));
}

void ParcelStack::Update()
{
    for (std::size_t place = 0; place < places.size(); ++place) {
        if (!places[place])
            continue;
        Transform& parcel = *places[place]->transform;
        const Vector3 goal = PlacePosition(static_cast<int>(place));
        if (parcel.Position() != goal)
            parcel.SetPosition(Vector3::MoveTowards(parcel.Position(), goal, dropSpeed * Time::DeltaTime()));
    }
}

void StackedParcel::Describe(Schema<StackedParcel>& schema)
{
    schema.Action("Leave", &StackedParcel::Leave);
}

void StackedParcel::OnEnable()
{
    const auto stack = ParcelStack::Instance();
    if (!stack) {
        Log::Warning("{} has no parcel stack to wait in", gameObject->Path());
        return;
    }
    // Set before Receive, which raises onArrived: a handler that calls Leave then finds the parcel
    // waiting.
    waiting = true;
    stack->Receive(gameObject);
}

void StackedParcel::OnDisable()
{
    // A scene that closes takes the whole pile with it.
    if (!SceneManager::IsUnloading())
        Leave();
}

void StackedParcel::Leave()
{
    // The first call clears the flag, so an OnDisable that follows Leave does not release the
    // parcel again.
    if (const auto stack = ParcelStack::Instance(); stack && std::exchange(waiting, false))
        stack->Release(gameObject);
}

}  // namespace cw
