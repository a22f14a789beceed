#pragma once

#include "platform/scene/singleton.h"

#include <vector>

namespace cw {

/// Where bought parcels wait: in a neat pile on the delivery pad, each in a place of its own, which it drops into from
/// wherever it appeared. Places fill from the middle of the pad outwards, then layer on layer. When a parcel leaves,
/// those above it settle one layer and the newest parcel moves into the gap, so the pile stays tidy and the place that
/// the player aims at is filled again for the next press, until the last parcel. Parcels are never pushed about.
class ParcelStack : public Behaviour, public Singleton<ParcelStack> {
public:
    int columns = 3;            ///< Places across the pad, along its x axis.
    int rows = 3;               ///< Along its z axis.
    float spacing = 0.66f;      ///< Metres between the middles of neighbouring places.
    float firstHeight = 0.37f;  ///< Metres from the pad's origin up to the middle of a parcel in the lowest layer.
    float layerHeight = 0.62f;  ///< Metres.
    float dropSpeed = 8;        ///< Metres per second.
    Event<> onArrived;          ///< For each parcel, also for those that were waiting when the scene was loaded.
    Event<> onEmptied;          ///< The last parcel has been taken.

    static void Describe(Schema<ParcelStack>& schema);

    void Receive(Ref<GameObject> parcel);
    /// Does nothing for a parcel that is not waiting here.
    void Release(Ref<GameObject> parcel);
    int Count() const;
    /// The place of that number in the pile, in world space.
    Vector3 PlacePosition(int place) const;

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<GameObject>> places;  ///< Index = place; null for a free one. The last is never free.
};

/// A parcel that waits in the ParcelStack of the scene from the moment it appears until it is taken or gone.
class StackedParcel : public Behaviour {
public:
    static void Describe(Schema<StackedParcel>& schema);

    /// Leaves the pile at once, even though the object may linger for a moment.
    void Leave();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool waiting = false;
};

}  // namespace cw
