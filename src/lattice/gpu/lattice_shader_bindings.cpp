/*
 * Brings the lattice shader to a known start by switching off each keyword the class declares.
 */
#include "lattice/gpu/lattice_shader_bindings.h"

#include "platform/rendering/compute/compute_shader.h"

namespace cw {

void LatticeShaderBindings::DisableAll() const
{
    // A new keyword belongs in this list too.
    for (const PropertyId keyword : {normals, stretch, secondStream, smooth, cubic, zeroOutside, colorMask,
                                     texCoordMask, textureMask, uniformMask, oneSubMesh})
        shader->keywords.Set(keyword, false);
}

}  // namespace cw
