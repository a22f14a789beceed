// Interface triangles: textured, tinted, and cut to a rounded rectangle with a smooth edge.

VARYING vec2 uv;
VARYING vec4 tint;
VARYING vec2 shapePoint;
flat VARYING vec2 halfSize;
flat VARYING vec4 edge;  // Corner radius, border width, softness, distance-field threshold.

#ifdef VERTEX
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 vertexUv;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in vec4 vertexShape;
layout(location = 4) in vec4 vertexEdge;

uniform mat4 canvasToClip;
uniform vec4 clipRect;

void main()
{
    uv = vertexUv;
    tint = vertexColor;
    shapePoint = vertexShape.xy;
    halfSize = vertexShape.zw;
    edge = vertexEdge;
    gl_Position = canvasToClip * vec4(position, 0.0, 1.0);
    gl_ClipDistance[0] = position.x - clipRect.x;
    gl_ClipDistance[1] = position.y - clipRect.y;
    gl_ClipDistance[2] = clipRect.z - position.x;
    gl_ClipDistance[3] = clipRect.w - position.y;
}
#endif

#ifdef FRAGMENT
uniform sampler2D image;
out vec4 pixel;

float ShapeCoverage()
{
    float radius = min(edge.x, min(halfSize.x, halfSize.y));
    vec2 corner = abs(shapePoint) - halfSize + radius;
    float outside = length(max(corner, 0.0)) + min(max(corner.x, corner.y), 0.0) - radius;

    vec2 perPixel = fwidth(shapePoint);
    float blur = max(max(perPixel.x, perPixel.y), max(edge.z, 1e-6));
    float coverage = smoothstep(-0.6, 0.6, -outside / blur);
    float hole = edge.y > 0.0 ? smoothstep(-0.6, 0.6, (-outside - edge.y) / blur) : 0.0;
    return halfSize.x > 0.0 ? coverage - hole : 1.0;
}

void main()
{
    pixel = tint;
#ifdef DISTANCE_FIELD
    float inside = texture(image, uv).a - edge.w;
    pixel.a *= clamp(inside / max(length(vec2(dFdx(inside), dFdy(inside))), 1e-4) + 0.5, 0.0, 1.0);
#else
    pixel.a *= ShapeCoverage();
#endif
#ifdef TEXTURED
    pixel *= texture(image, uv);
#endif
}
#endif
