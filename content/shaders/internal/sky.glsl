// A gradient from the horizon up, with the sun or moon in it, and stars at night.

#include "include/view"
#include "include/full_screen"

#ifdef FRAGMENT
out vec4 pixel;

float Stars(vec3 direction)
{
    vec3 grid = direction * 70.0;
    vec3 noise = fract(floor(grid) * vec3(0.1031, 0.1173, 0.0973));
    noise += dot(noise, noise.yzx + 33.33);
    float chance = fract((noise.x + noise.y) * noise.z);
    return step(0.97, chance) * max(1.0 - length(fract(grid) - 0.5) * 4.0, 0.0);
}

void main()
{
    vec2 point = screenUv * 2.0 - 1.0;
    vec3 direction = normalize(cameraForward.xyz + cameraRight.xyz * point.x + cameraUp.xyz * point.y);
    float low = 1.0 - max(direction.y, 0.0);
    low *= low;
    vec3 color = mix(skyZenith.rgb, skyHorizon.rgb, low * low);

    float alignment = max(dot(direction, sunDirection.xyz), 0.0);
    float halo = alignment / (120.0 - 119.0 * alignment);
    color += sunColor.rgb * (0.6 * halo + 8.0 * smoothstep(0.9990, 0.9992, alignment));
    color += skyZenith.w * (1.0 - low) * Stars(direction);
    pixel = vec4(ToDisplay(color), 1.0);
}
#endif
