#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Material;

/// Offers a new look for one object. Once taken, the look stays in every run, and later runs make no offer; in the run
/// that took it, the reminder that was running shows the offer once more.
class CosmeticUnlock : public Behaviour, public Singleton<CosmeticUnlock> {
public:
    Ref<GameObject> offerObject;
    Ref<GameObject> rendererObject;
    Ref<Material> cosmeticMaterial;  ///< Takes the place of the renderer's first material.

    static void Describe(Schema<CosmeticUnlock>& schema);

    void Unlock();

private:
    void Start() override;
    Routine ToggleRoutine();
    void ShowOffer(bool shown);
};

}  // namespace cw
