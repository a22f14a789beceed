/*
 * Manages a renderer's materials, which are either shared with others or copies that it owns in
 * `copies`. MakeOwn is the one place where a copy is made, and it stamps the copy with this
 * renderer's id so that later calls leave it alone. Reading back a described renderer ends in
 * ApplyAuthoredFields, which uses the same path.
 */
#include "platform/rendering/renderer.h"

#include "platform/rendering/camera.h"
#include "platform/rendering/device/frustum.h"
#include "platform/rendering/material.h"
#include "platform/scene/schema.h"

namespace cw {

Renderer::Renderer() = default;
Renderer::~Renderer() = default;

void Renderer::Describe(Schema<Renderer>& schema)
{
    schema.Field("material", &Renderer::authoredMaterial);
    schema.Field("materials", &Renderer::materials);
    schema.Field("castShadows", &Renderer::castShadows);
    schema.Field("receiveShadows", &Renderer::receiveShadows);
    schema.Action("SetSharedMaterial", &Renderer::SetSharedMaterial);
    schema.AfterDeserialize(&Renderer::ApplyAuthoredFields);
}

// Runs after the fields are read. The single `material` goes into the first slot and is then
// cleared, before the list is tidied, so it is treated like the rest.
void Renderer::ApplyAuthoredFields()
{
    if (authoredMaterial)
        SetSharedMaterial(std::exchange(authoredMaterial, nullptr));
    // The copy of a live object must not depend on materials that die with the original.
    std::erase_if(materials, [](const Ref<Material>& material) { return material && material->isAddedPass; });
    // A material stamped for another renderer is copied again; one stamped 0 stays shared.
    for (Ref<Material>& material : materials)
        if (material && material->copiedFor != 0)
            MakeOwn(material);
}

Ref<Material> Renderer::SharedMaterial() const
{
    return materials.empty() ? nullptr : materials.front();
}

void Renderer::SetSharedMaterial(Ref<Material> first)
{
    if (materials.empty())
        materials.emplace_back();
    materials.front() = first;
}

// Calls OwnMaterial first so that an empty list gains its one plain material. A material that
// fills two slots ends up as two separate copies.
const std::vector<Ref<Material>>& Renderer::OwnMaterials()
{
    OwnMaterial();
    for (Ref<Material>& material : materials)
        MakeOwn(material);
    return materials;
}

Ref<Material> Renderer::OwnMaterial()
{
    if (materials.empty()) {
        // The new slot refers to this local only until MakeOwn puts a lasting copy in its place.
        Material plain;
        MakeOwn(materials.emplace_back(plain));
    }
    MakeOwn(materials.front());
    return materials.front();
}

void Renderer::MakeOwn(Ref<Material>& material)
{
    if (!material || material->isAddedPass || material->copiedFor == InstanceId())
        return;
    // `copies` holds pointers, so its growth does not move materials handed out earlier.
    material = *copies.emplace_back(material->Copy());
    material->copiedFor = InstanceId();
}

// False when no camera is active. A camera counts only if its mask has this object's layer and its
// frustum touches the world bounds.
bool Renderer::IsVisible() const
{
    return IsActiveAndEnabled() && std::ranges::any_of(Camera::AllActive(), [&](const Camera* camera) {
               return camera->cullingMask.Contains(gameObject->Layer()) &&
                      Frustum(camera->WorldToClip()).Touches(WorldBounds());
           });
}

}  // namespace cw
