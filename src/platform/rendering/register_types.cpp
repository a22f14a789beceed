/*
 * Ties the rendering classes to the text names they are registered under, assets first and then
 * components. It holds no state, and nothing is registered until RegisterRenderingTypes is called.
 */
#include "platform/rendering/register_types.h"

#include "platform/rendering/camera.h"
#include "platform/rendering/compute/compute_shader.h"
#include "platform/rendering/environment.h"
#include "platform/rendering/light.h"
#include "platform/rendering/line_renderer.h"
#include "platform/rendering/material.h"
#include "platform/rendering/mesh.h"
#include "platform/rendering/mesh_renderer.h"
#include "platform/rendering/shader.h"
#include "platform/rendering/skinned_mesh_renderer.h"
#include "platform/rendering/texture.h"
#include "platform/scene/register_type.h"

namespace cw {

void RegisterRenderingTypes()
{
    RegisterType<Mesh>("Mesh");
    RegisterType<Material>("Material");
    RegisterType<Shader>("Shader");
    RegisterType<ComputeShader>("ComputeShader");
    RegisterType<Texture>("Texture");

    // Renderer has pure virtual methods, so no object is of exactly this type. The renderers below
    // name it as their base through the second type argument.
    RegisterType<Renderer>("Renderer");
    RegisterType<MeshRenderer, Renderer>("MeshRenderer");
    RegisterType<LineRenderer, Renderer>("LineRenderer");
    RegisterType<SkinnedMeshRenderer, Renderer>("SkinnedMeshRenderer");
    RegisterType<Camera>("Camera");
    RegisterType<Light>("Light");
    RegisterType<Environment>("Environment");
}

}  // namespace cw
