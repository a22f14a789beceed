// Softens stair-stepped edges by blurring along them. Stands in for multisampling where that is too slow.

#include "include/full_screen"

#ifdef FRAGMENT
uniform sampler2D sourceImage;
out vec4 pixel;

vec3 Fetch(ivec2 offset)
{
    return texelFetch(sourceImage, clamp(ivec2(gl_FragCoord.xy) + offset, ivec2(0), textureSize(sourceImage, 0) - 1), 0).rgb;
}

float Difference(vec3 a, vec3 b)
{
    return dot(abs(a - b), vec3(0.35, 0.45, 0.2));
}

void main()
{
    vec3 centre = Fetch(ivec2(0, 0));
    vec3 left = Fetch(ivec2(-1, 0));
    vec3 right = Fetch(ivec2(1, 0));
    vec3 below = Fetch(ivec2(0, -1));
    vec3 above = Fetch(ivec2(0, 1));

    // Only the corner of a step differs from its neighbours both ways, so straight edges stay crisp.
    float across = Difference(left, right);
    float upward = Difference(below, above);
    float corner = min(across, upward) / (max(across, upward) + 0.02);
    pixel = vec4(mix(centre, (left + right + below + above) * 0.25, 0.3 + 0.5 * corner), 1.0);
}
#endif
