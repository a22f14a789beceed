#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

class Text;

/// The shed's own look-and-press, which goes by tags and the F key: carry each crate to the shelf, which completes the
/// first hint, and then leave by the door.
class TaggedObjectInteractor : public Behaviour {
public:
    static constexpr const char* ExitTag = "Exit";
    static constexpr const char* PickupTag = "Pickup";
    static constexpr const char* PlaceTag = "Place";

    std::vector<Ref<GameObject>> slotObjects;  ///< Shown one by one as things are set down.
    Ref<Transform> rayOrigin;
    Ref<Text> promptLabel;
    Ref<GameObject> heldVisual;  ///< The player holds something exactly while this is shown.
    int nextSceneIndex = 2;
    float rayLength = 2;   ///< Metres.
    int requiredStep = 1;  ///< The hint step at which the exit opens.

    static void Describe(Schema<TaggedObjectInteractor>& schema);

    /// 0..1; 0 without slots.
    float GetProgress() const;
    bool AllPlaced() const { return allPlaced; }
    void ResetPlacement();

private:
    void Update() override;
    /// These act on a press of the key and return the prompt.
    const char* Offer(GameObject& target);
    const char* OfferExit() const;
    const char* OfferPickup(GameObject& target);
    const char* OfferSetDown();
    void SetDown();

    int placedCount = 0;
    bool allPlaced = false;
};

}  // namespace cw
