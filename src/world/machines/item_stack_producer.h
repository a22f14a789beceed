#pragma once

#include "platform/scene/behaviour.h"

namespace cw {

/// The pile. While it is complete it brings forth a product again and again, and is not used up by that.
class ItemStackProducer : public Behaviour {
public:
    std::vector<Ref<GameObject>> items;  ///< One for each place, from the bottom up.
    Ref<GameObject> product;             ///< Optional. Shown while it waits to be taken.
    int count = 0;                       ///< Saved.
    float minDelay = 0;
    float maxDelay = 0;
    float delay = 0;  ///< Seconds for a product. 0 draws it, once, between the two above.
    float timer = 0;
    bool isFull = false;         ///< As of the last frame.
    bool productActive = false;  ///< Saved.

    static void Describe(Schema<ItemStackProducer>& schema);

    int Capacity() const { return static_cast<int>(items.size()); }
    void ShowNext();
    void HideLast();
    void TakeProduct();
    /// Also brings `count` within the capacity.
    void RefreshItems();
    void RefreshProduct() { SetActive(product, productActive); }

private:
    void Start() override;
    void Update() override;
};

}  // namespace cw
