#include "economy/shop/parcel_stack.h"
#include "support/game_test.h"

namespace cw {
namespace {

/// A pad two places wide and one deep, so that place 2 is above place 0, place 3 above 1, and place 4 above 2.
class ParcelPile : public GameTest {
protected:
    Ref<ParcelStack> stack;
    std::vector<Ref<GameObject>> parcels;
    int emptied = 0;

    ParcelPile()
    {
        stack = game.Add<ParcelStack>(
            "- components: {ParcelStack: {columns: 2, rows: 1, spacing: 1, firstHeight: 0.5, layerHeight: 1, "
            "dropSpeed: 1000}}");
        stack->onEmptied.AddListener(nullptr, [this] { ++emptied; });
    }

    void Deliver(int count)
    {
        for (int parcel = 0; parcel < count; ++parcel)
            parcels.push_back(game.Add("- {position: [0, 6, 0], components: {StackedParcel: {}}}"));
        game.Step();
    }

    /// As a used parcel does: it leaves at once, and lingers for a moment.
    void Take(int parcel)
    {
        const Ref<GameObject> taken = parcels[static_cast<std::size_t>(parcel)];
        taken->GetComponent<StackedParcel>()->Leave();
        game.Step();
        Destroy(taken);
        game.Step();
    }

    /// The place of each parcel that is still waiting, by the order of their delivery.
    std::vector<int> Places() const
    {
        std::vector<int> places;
        for (const Ref<GameObject>& parcel : parcels) {
            for (int place = 0; parcel && place < 8; ++place)
                if (parcel->transform->Position() == stack->PlacePosition(place))
                    places.push_back(place);
        }
        return places;
    }
};

TEST_F(ParcelPile, ParcelsDropIntoPlacesThatFillLayerOnLayer)
{
    Deliver(5);
    EXPECT_EQ(Places(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_EQ(stack->PlacePosition(2), stack->PlacePosition(0) + Vector3::Up);
    EXPECT_EQ(stack->PlacePosition(3), stack->PlacePosition(1) + Vector3::Up);
}

TEST_F(ParcelPile, ATakenParcelIsReplacedSoThatTheSamePlaceHoldsTheNext)
{
    const struct {
        int delivered;
        int taken;
        std::vector<int> placesAfter;  ///< Of the parcels left, by the order of their delivery.
    } cases[] = {
        {5, 0, {1, 0, 3, 2}},  // its column settles
        {5, 1, {0, 2, 1, 3}},  // its column settles, and the newest fills the top of it
        {2, 0, {0}},           // the newest comes across
        {3, 2, {0, 1}},        // the newest would have to come up, so the place stays free
        {3, 1, {0, 1}},
    };
    for (const auto& [delivered, taken, placesAfter] : cases) {
        for (const Ref<GameObject>& left : std::exchange(parcels, {}))
            Destroy(left);
        game.Step();
        Deliver(delivered);
        Take(taken);
        EXPECT_EQ(Places(), placesAfter) << delivered << " delivered, " << taken << " taken";
        EXPECT_EQ(stack->Count(), delivered - 1);
    }
}

TEST_F(ParcelPile, ANewParcelTakesAFreePlaceAndTheLastToLeaveEmptiesThePile)
{
    Deliver(3);
    Take(2);
    Deliver(1);
    EXPECT_EQ(Places(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(emptied, 0);
    for (const int parcel : {0, 1, 3})
        Take(parcel);
    EXPECT_EQ(stack->Count(), 0);
    EXPECT_EQ(emptied, 1);
}

}  // namespace
}  // namespace cw
