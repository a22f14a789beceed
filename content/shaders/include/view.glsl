// What the camera being drawn sees. Mirrors ViewUniforms in src/platform/rendering/device/view_uniforms.h.
// All colours here are linear.

const int maxPointLights = 12;

layout(std140, binding = 0) uniform View
{
    mat4 viewProjection;
    mat4 shadowProjection;  // World to shadow-map clip space.
    vec4 cameraPosition;    // w: seconds since the game started.
    vec4 cameraRight;       // Scaled so that forward + right is the right edge of the image.
    vec4 cameraUp;
    vec4 cameraForward;
    vec4 sunDirection;   // Towards the sun. w: size of a shadow texel in metres.
    vec4 sunColor;       // w: shadow strength.
    vec4 ambientSky;
    vec4 ambientEquator;
    vec4 ambientGround;
    vec4 skyZenith;      // w: how bright the stars are.
    vec4 skyHorizon;
    vec4 fog;            // Start distance, 1 / (end - start), greatest density.
    vec4 pointLightPosition[maxPointLights];  // w: 1 / range squared.
    vec4 pointLightColor[maxPointLights];
};

// A gamma of 2 is close to a display's, and far cheaper than pow() on a software renderer.
vec3 ToLinear(vec3 color)
{
    return color * color;
}

vec3 ToDisplay(vec3 color)
{
    return sqrt(max(color, 0.0));
}
