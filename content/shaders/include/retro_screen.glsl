// An old monitor fed over a weak radio link. Both retro effects are this; the full one defines TINTED.

#include "include/view"
#include "include/full_screen"

#ifdef FRAGMENT
uniform sampler2D sourceImage;
uniform float colorBits;       // Bits kept of each colour channel.
uniform float signalStrength;  // 1 is a clean picture, 0 only static.
uniform float virtualWidth;
uniform float virtualHeight;
uniform float scanlineDepth;
uniform float vignetteDepth;
uniform float jitter;          // How far rows slip sideways, in virtual pixels.
uniform float pixelate;
uniform float dither;
uniform float scanlines;
uniform vec4 tint;
out vec4 pixel;

float Noise(vec2 seed)
{
    vec3 mixed = fract(seed.xyx * 0.1031);
    mixed += dot(mixed, mixed.yzx + 33.33);
    return fract((mixed.x + mixed.y) * mixed.z);
}

// A 4 x 4 ordered pattern of thresholds between 0 and 1.
float DitherThreshold(vec2 cell)
{
    ivec2 at = ivec2(cell) & 3;
    int diagonal = at.x ^ at.y;
    return (float((diagonal & 1) * 8 + (at.y & 1) * 4 + (diagonal & 2) + (at.y >> 1)) + 0.5) / 16.0;
}

void main()
{
    vec2 size = max(vec2(virtualWidth, virtualHeight), 1.0);
    vec2 cell = floor(screenUv * size);
    float tick = mod(floor(cameraPosition.w * 24.0), 97.0);

    vec2 uv = mix(screenUv, (cell + 0.5) / size, pixelate);
    uv.x += (Noise(vec2(cell.y, tick)) - 0.5) * 0.9 * jitter / size.x;
    vec3 color = texture(sourceImage, uv).rgb;

    float interference = 1.0 - clamp(signalStrength, 0.0, 1.0);
    color = mix(color, vec3(Noise(cell + tick * 17.0)), interference * (0.5 + 0.5 * interference));

    float levels = exp2(clamp(colorBits, 1.0, 8.0)) - 1.0;
    color = floor(color * levels + mix(0.5, DitherThreshold(cell), dither)) / levels;
    color *= 1.0 - scanlines * scanlineDepth * 0.12 * step(2.0, mod(gl_FragCoord.y, 4.0));

    vec2 fromCentre = screenUv - 0.5;
    color *= 1.0 - vignetteDepth * 0.7 * dot(fromCentre, fromCentre);
#ifdef TINTED
    color *= tint.rgb;
#endif
    pixel = vec4(color, 1.0);
}
#endif
