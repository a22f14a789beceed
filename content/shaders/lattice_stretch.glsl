// Lit, and coloured by the stretch that a lattice deformer writes to texture coordinate set 3: red where the surface
// is pulled along its tangent, blue where it is squeezed.

#ifdef VERTEX
vec4 ColorByStretch(vec4 color, vec2 stretch)
{
    float growth = (stretch.x - 1.0) * 2.4;
    vec3 extreme = growth > 0.0 ? vec3(0.95, 0.25, 0.2) : vec3(0.15, 0.45, 0.95);
    return vec4(mix(color.rgb, extreme, min(abs(growth), 1.0)), color.a);
}
#define RECOLOR(color) ColorByStretch(color, uv3.xy)
#endif

#include "lit"
