// Draws a mesh swollen along its smoothed normals (texture coordinate set 3) in one colour.
//
// Properties: color, outlineWidth (pixels of a 720-row picture, at any distance).

#include "include/view"

flat VARYING vec4 tint;

#ifdef VERTEX
#include "include/instance"

uniform float outlineWidth;

void main()
{
    // Skinned meshes have no smoothed normals.
    vec3 outward = WorldNormal(dot(uv3, uv3) > 0.0 ? uv3 : normal);
    vec3 point = WorldPosition();
    float metresPerPixel = dot(point - cameraPosition.xyz, cameraForward.xyz) * length(cameraUp.xyz) / 360.0;
    tint = instanceColor;
    gl_Position = viewProjection * vec4(point + outward * outlineWidth * metresPerPixel, 1.0);
}
#endif

#ifdef FRAGMENT
out vec4 pixel;

void main()
{
    pixel = tint;
}
#endif
