// A colour that no light changes, times the mesh's own colours: for lines, beams, flashes and markers.
//
// Properties: color. Keywords: TEXTURED multiplies by mainTexture.

#include "include/view"

VARYING vec4 tint;
VARYING vec2 uv;

#ifdef VERTEX
#include "include/instance"

void main()
{
    tint = instanceColor * vertexColor;
    uv = uv0;
    gl_Position = viewProjection * vec4(WorldPosition(), 1.0);
}
#endif

#ifdef FRAGMENT
uniform sampler2D mainTexture;
out vec4 pixel;

void main()
{
    pixel = tint;
#ifdef TEXTURED
    pixel *= texture(mainTexture, uv);
#endif
}
#endif
