#pragma once

#include "platform/math/color.h"
#include "platform/scene/behaviour.h"
#include "platform/scene/layers.h"

namespace cw {

class Camera;
class ItemDefinition;
class Material;
class Renderer;

/// Installs an owned item on a spot: an interactable or a station whose state is enabled and off. The spot under the
/// crosshair lights up, and a click switches it on for good, spends the item and returns to the previous view.
class LookHighlighter : public Behaviour {
public:
    Ref<Camera> viewCamera;  ///< The main one, when not set.
    float rayLength = 10;    ///< Metres.
    LayerMask layerMask = LayerMask::Everything;
    Ref<Material> highlightMaterial;
    bool useEmission = false;  ///< Whether the spot's own materials glow, instead of being replaced.
    Color emissionColor{0, 1, 1, 1};
    float emissionIntensity = 2;
    Ref<ItemDefinition> consumedItem;
    Event<Ref<GameObject>> onActivated;

    static void Describe(Schema<LookHighlighter>& schema);

    Ref<GameObject> CurrentTarget() const { return currentTarget; }
    void ClearHighlight();
    /// Gives the target its looks back, but keeps it as the target.
    void RestoreAll();

private:
    struct SavedMaterials {
        Ref<Renderer> renderer;
        std::vector<Ref<Material>> materials;
    };
    /// Of the renderer's first material, which stands for all of them.
    struct SavedEmission {
        Ref<Renderer> renderer;
        Color color;
        bool keyword = false;
    };

    void Awake() override;
    void Update() override;
    void OnDisable() override { ClearHighlight(); }

    Ref<GameObject> SpotInView() const;
    void Highlight(GameObject& spot);
    void MakeGlow(Renderer& renderer);
    void SwapMaterials(Renderer& renderer);
    void Install(GameObject& spot);

    Ref<GameObject> currentTarget;
    std::vector<SavedMaterials> savedMaterials;
    std::vector<SavedEmission> savedEmissions;
};

}  // namespace cw
