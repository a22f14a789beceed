// Softens stair-stepped edges by blurring along them. Stands in for multisampling where that is too slow.

#include "include/full_screen"

#ifdef FRAGMENT
uniform sampler2D sourceImage;
out vec4 pixel;

vec4 Fetch(ivec2 offset)
{
    return texelFetch(sourceImage, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), textureSize(sourceImage, 0) - 1), 0);
}

float Difference(vec4 a, vec4 b)
{
    return dot(abs(a.rgb - b.rgb), vec3(0.35, 0.45, 0.2));
}

void main()
{
    vec4 centre = Fetch(ivec2(0, 0));
    vec4 left = Fetch(ivec2(-1, 0));
    vec4 right = Fetch(ivec2(1, 0));
    vec4 below = Fetch(ivec2(0, -1));
    vec4 above = Fetch(ivec2(0, 1));

    // Only the corner of a step differs from its neighbours both ways, so straight edges stay crisp.
    float across = Difference(left, right);
    float upward = Difference(below, above);
    float corner = min(across, upward) / (max(across, upward) + 0.02);
    // Alpha is low around lettering, which must stay sharp.
    float allowed = min(centre.a, min(min(left.a, right.a), min(below.a, above.a)));
    pixel = vec4(mix(centre, (left + right + below + above) * 0.25, (0.3 + 0.5 * corner) * allowed).rgb, 1.0);
}
#endif
