#pragma once

#include "platform/rendering/material.h"
#include "platform/rendering/renderer.h"

namespace cw {

class Camera;

/// What differs between the copies of a mesh in one draw call. Mirrors content/shaders/include/instance.glsl.
struct DrawInstance {
    std::array<Vector4, 3> modelRows;
    Color color;
    Color emissionAndGloss;
};

/// One draw call.
struct DrawBatch {
    /// All that the copies must have in common.
    struct Style {
        const Material* material = nullptr;        ///< Stands for all that batch with it. Null for shadows.
        const PropertyBlock* overrides = nullptr;  ///< Null unless they go beyond what an instance holds.
        const Mesh* mesh = nullptr;
        const GraphicsBuffer* firstStream = nullptr;
        int subMesh = 0;
        bool mirrored = false;
        bool receivesShadows = false;

        bool operator==(const Style&) const = default;
    };

    Style style;
    int firstInstance = 0;
    int instanceCount = 0;
    float distance = 0;  ///< Of the first copy from the camera.
};

/// Turns the enabled renderers into few draw calls for one camera: culls them, picks a level of detail, sorts and
/// batches. Its pointers are good until game code runs again.
class DrawList {
public:
    std::vector<DrawInstance> instances;
    std::vector<DrawBatch> shadowCasters;
    std::vector<DrawBatch> opaque;
    std::vector<DrawBatch> transparent;  ///< By queue, then far to near.

    /// Without `worldToShadowMap` there are no shadow casters.
    void Build(const Camera& camera, const std::optional<Matrix4x4>& worldToShadowMap);

private:
    struct Item {
        DrawBatch::Style style;
        DrawInstance instance;
        float distance = 0;
        int queue = 0;
        int slot = 0;       ///< Its material's place in the renderer's list.
        int styleRank = 0;  ///< Equal styles have equal ranks.
        int tier = 0;       ///< What is likely to be hidden goes late, when its hidden pixels cost nothing.
    };
    struct Sighting;

    Material plain;
    std::vector<const Material*> batchMaterials;
    std::vector<Item> shadowItems, opaqueItems, transparentItems;

    void AddForCamera(const Sighting& sighting);
    void AddForShadows(const Sighting& sighting);
    /// Calls `add(material, slot, sub-mesh)` for each material that has triangles to draw.
    template <class Add>
    void ForEachMaterial(const Sighting& sighting, Add add);
    const Material& BatchMaterialFor(const Material& material);
    static void RankStyles(std::vector<Item>& items);
    template <class Key>
    void SortAndBatch(const std::vector<Item>& items, std::vector<DrawBatch>& batches, Key key);
};

}  // namespace cw
