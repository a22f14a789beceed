#pragma once

#include "platform/math/geometry.h"
#include "platform/rendering/active_list.h"
#include "platform/rendering/graphics_buffer.h"
#include "platform/rendering/property_block.h"
#include "platform/scene/behaviour.h"

namespace cw {

class Material;
class Mesh;

/// Anything that cameras draw. Material i draws sub-mesh i, and further materials draw the last sub-mesh again.
/// With no materials at all it is plain white.
class Renderer : public Behaviour, public ActiveList<Renderer> {
public:
    /// What to draw, and where.
    struct Geometry {
        const Mesh* mesh = nullptr;
        const GraphicsBuffer* firstStream = nullptr;  ///< Takes the place of the mesh's own.
        Matrix4x4 toWorld;
    };

    bool castShadows = true;
    bool receiveShadows = true;
    PropertyBlock propertyBlock;

    Renderer();
    ~Renderer() override;
    static void Describe(Schema<Renderer>& schema);

    const std::vector<Ref<Material>>& SharedMaterials() const { return materials; }
    void SetSharedMaterials(std::vector<Ref<Material>> list) { materials = std::move(list); }
    /// The first one; null when there is none.
    Ref<Material> SharedMaterial() const;
    void SetSharedMaterial(Ref<Material> first);
    /// Replaces the materials by copies that belong to this renderer, if they are not yet, and returns those. The
    /// copies last as long as it does.
    const std::vector<Ref<Material>>& OwnMaterials();
    /// The same for the first one alone.
    Ref<Material> OwnMaterial();

    /// In the space that BoundsToWorld maps from.
    virtual Bounds LocalBounds() const = 0;
    virtual Matrix4x4 BoundsToWorld() const { return transform->LocalToWorld(); }
    Bounds WorldBounds() const { return LocalBounds().Transformed(BoundsToWorld()); }
    /// Whether it is enabled and its bounds are in some camera's view right now. The same with or without a window.
    bool IsVisible() const;

    /// For the drawing code. `viewer` is the camera's position.
    virtual Geometry GeometryFor(Vector3 viewer) = 0;

protected:
    void OnEnable() override { Join(); }
    void OnDisable() override { Leave(); }

private:
    std::vector<Ref<Material>> materials;
    Ref<Material> authoredMaterial;
    std::vector<std::unique_ptr<Material>> copies;

    void ApplyAuthoredFields();
    void MakeOwn(Ref<Material>& material);
};

}  // namespace cw
