// The light that reaches a surface. The renderer defines SHADOWS, SOFT_SHADOWS and POINT_LIGHTS.

layout(binding = 7) uniform sampler2DShadow shadowMap;

vec3 Ambient(vec3 n)
{
    // A little more light from one side keeps the faces of a box apart in the shade.
    float side = 1.0 + 0.09 * n.x - 0.04 * n.z;
    return side * mix(ambientEquator.rgb, n.y > 0.0 ? ambientSky.rgb : ambientGround.rgb, abs(n.y));
}

float SampleShadowMap(vec3 point)
{
    vec2 texel = 1.0 / vec2(textureSize(shadowMap, 0));
#ifdef SOFT_SHADOWS
    float sum = 0.0;
    for (int y = -1; y <= 1; ++y)
        for (int x = -1; x <= 1; ++x)
            sum += textureLod(shadowMap, vec3(point.xy + vec2(x, y) * texel, point.z), 0.0);
    return sum / 9.0;
#else
    // Three samples in a triangle are the fewest that round off the steps of an edge, whichever way it runs.
    return (textureLod(shadowMap, point + vec3(texel * vec2(0.72, 0.19), 0.0), 0.0) +
            textureLod(shadowMap, point + vec3(texel * vec2(-0.53, 0.53), 0.0), 0.0) +
            textureLod(shadowMap, point + vec3(texel * vec2(-0.19, -0.72), 0.0), 0.0)) / 3.0;
#endif
}

// Where a surface looks itself up in the shadow map: a little above itself, which keeps it from shading itself.
vec3 PlaceInShadowMap(vec3 point, vec3 n)
{
    return (shadowProjection * vec4(point + n * sunDirection.w * 1.8, 1.0)).xyz;
}

// 1 in full sun, 0 in the shade.
float SunReach(vec3 inMap, vec3 n)
{
    float facing = clamp(dot(n, sunDirection.xyz), 0.0, 1.0);
    float reach = facing * (2.0 - facing);
#ifdef SHADOWS
    float edgeFade = clamp((1.0 - max(abs(inMap.x), abs(inMap.y))) * 8.0, 0.0, 1.0);
    reach *= mix(1.0, SampleShadowMap(inMap * 0.5 + 0.5), edgeFade * sunColor.w);
#endif
    return reach;
}

vec3 Lamplight(vec3 point, vec3 n)
{
    vec3 sum = vec3(0.0);
#ifdef POINT_LIGHTS
    for (int i = 0; i < POINT_LIGHTS; ++i) {
        vec3 toLamp = pointLightPosition[i].xyz - point;
        float squared = dot(toLamp, toLamp) + 1e-4;
        float falloff = max(1.0 - squared * pointLightPosition[i].w, 0.0);
        float facing = max(dot(n, toLamp) * inversesqrt(squared) * 0.75 + 0.25, 0.0);
        sum += pointLightColor[i].rgb * (falloff * falloff * facing);
    }
#endif
    return sum;
}

float Highlight(vec3 n, vec3 toCamera)
{
    float alignment = max(dot(n, normalize(toCamera + sunDirection.xyz)), 0.0);
    return alignment / (90.0 - 89.0 * alignment);
}

vec3 Fogged(vec3 color, float range)
{
    return mix(color, skyHorizon.rgb, clamp((range - fog.x) * fog.y, 0.0, 1.0) * fog.z);
}
