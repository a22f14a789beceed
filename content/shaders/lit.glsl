// The surface of nearly everything: a flat colour under the sun, the sky and the lamps.
//
// Properties: color, emissionColor (with the keyword EMISSION), gloss.
// Keywords: VERTEX_COLOR multiplies by the mesh's colours, TEXTURED by mainTexture.
// A shader that includes this one may define RECOLOR(color) to change the colour of each vertex.

#include "include/view"
#include "include/lighting"

VARYING vec3 worldPosition;
VARYING vec3 worldNormal;
VARYING vec4 albedo;
flat VARYING vec4 emission;
// Worked out for each vertex, since a software renderer pays dearly for every uniform that a pixel reads.
VARYING vec3 ambient;
VARYING vec3 inShadowMap;
#ifdef TEXTURED
VARYING vec2 uv;
#endif

#ifdef VERTEX
#include "include/instance"

void main()
{
    worldPosition = WorldPosition();
    worldNormal = WorldNormal(normal);
    ambient = Ambient(worldNormal);
    inShadowMap = PlaceInShadowMap(worldPosition, worldNormal);
    albedo = instanceColor;
#ifdef VERTEX_COLOR
    albedo *= vertexColor;
#endif
#ifdef RECOLOR
    albedo = RECOLOR(albedo);
#endif
#ifdef TEXTURED
    uv = uv0;
#endif
    emission = vec4(ToLinear(instanceEmission.rgb), instanceEmission.w);
    gl_Position = viewProjection * vec4(worldPosition, 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D mainTexture;
out vec4 pixel;

void main()
{
    vec4 surface = albedo;
#ifdef TEXTURED
    surface *= texture(mainTexture, uv);
#endif
    vec3 toCamera = cameraPosition.xyz - worldPosition;
    float range = length(toCamera);
    vec3 n = normalize(worldNormal);

    vec3 sunlight = sunColor.rgb * SunReach(inShadowMap, n);
    vec3 light = ambient + sunlight + Lamplight(worldPosition, n);
    vec3 color = ToLinear(surface.rgb) * light + emission.rgb;
    color += sunlight * emission.w * Highlight(n, toCamera / range);
    pixel = vec4(ToDisplay(Fogged(color, range)), surface.a);
}
#endif
