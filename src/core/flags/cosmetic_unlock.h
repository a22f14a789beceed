#pragma once

#include "platform/scene/singleton.h"

namespace cw {

class Material;

/// Offers a new look for one object. Once taken, the look stays in every run and the offer is gone.
class CosmeticUnlock : public Behaviour, public Singleton<CosmeticUnlock> {
public:
    Ref<GameObject> offerObject;
    Ref<GameObject> rendererObject;
    Ref<Material> cosmeticMaterial;  ///< Takes the place of the renderer's first material.

    static void Describe(Schema<CosmeticUnlock>& schema);

    void Unlock();

private:
    RoutineHandle reminder;

    void Start() override;
    Routine ToggleRoutine();
    void ShowOffer(bool shown);
};

}  // namespace cw
