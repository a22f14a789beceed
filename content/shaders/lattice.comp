// Bends a mesh's vertices by one lattice, as src/lattice/cpu/lattice_evaluation.cpp does a point.
// Strides and offsets are in bytes; an offset of -1 is an attribute that the mesh lacks.
//
// NORMALS        also turns normals and tangents
// STRETCH        the same, and multiplies a texture coordinate by the stretch along tangent and bitangent
// SECOND_STREAM  the mesh has colours or texture coordinates
// SMOOTH, CUBIC  the interpolation; linear without either
// ZERO_OUTSIDE   grid points beyond the lattice stay at rest, instead of following its edge
// COLOR_MASK, TEX_COORD_MASK, TEXTURE_MASK, UNIFORM_MASK  where a vertex's weight comes from; 1 without any
// ONE_SUB_MESH   only the listed vertices move

#pragma kernel Deform 64
#pragma kernel ResetStretch 64

layout(std430) buffer Vertices { float vertices[]; };
layout(std430) buffer SecondStream { float secondStream[]; };
layout(std430) readonly buffer ControlPoints { float controlPoints[]; };  // An array of vec3 would be padded.
layout(std430) readonly buffer SubMeshVertices { int subMeshVertices[]; };

uniform int vertexCount;
uniform int stride;
uniform int positionOffset;
uniform int normalOffset;
uniform int tangentOffset;
uniform int secondStride;
uniform int stretchOffset;
uniform mat4 objectToLattice;
uniform mat4 latticeToObject;
uniform ivec3 resolution;
uniform int maskOffset;
uniform int maskComponent;
uniform sampler2D maskTexture;
uniform float maskStrength;
uniform int subMeshVertexCount;

#if defined(NORMALS) || defined(STRETCH)
#define TURNS_FRAMES
#endif

#ifdef CUBIC
const int support = 4;
#else
const int support = 2;
#endif
const int reachBack = support / 2 - 1;
const float outermostCell = 3.0;
const float differenceStep = 0.001;  // In cells.

int InFirstStream(int vertex, int offset)
{
    return (vertex * stride + offset) / 4;
}

int InSecondStream(int vertex, int offset)
{
    return (vertex * secondStride + offset) / 4;
}

vec3 Load(int at)
{
    return vec3(vertices[at], vertices[at + 1], vertices[at + 2]);
}

void Store(int at, vec3 value)
{
    vertices[at] = value.x;
    vertices[at + 1] = value.y;
    vertices[at + 2] = value.z;
}

vec3 UnitOr(vec3 direction, vec3 fallback)
{
    float squared = dot(direction, direction);
    return squared > 1e-20 ? direction * inversesqrt(squared) : fallback;
}

vec4 AxisWeights(float t)
{
#if defined(CUBIC)
    // Catmull-Rom, multiplied out.
    return ((vec4(-0.5, 1.5, -1.5, 0.5) * t + vec4(1.0, -2.5, 2.0, -0.5)) * t + vec4(-0.5, 0.0, 0.5, 0.0)) * t +
           vec4(0.0, 1.0, 0.0, 0.0);
#elif defined(SMOOTH)
    float s = smoothstep(0.0, 1.0, t);
    return vec4(1.0 - s, s, 0.0, 0.0);
#else
    return vec4(1.0 - t, t, 0.0, 0.0);
#endif
}

// One column for each axis.
mat3x4 Weights(vec3 t)
{
    return mat3x4(AxisWeights(t.x), AxisWeights(t.y), AxisWeights(t.z));
}

vec3 ControlPointOffset(ivec3 point)
{
    ivec3 nearest = clamp(point, ivec3(0), resolution - 1);
    int at = (nearest.x + (nearest.y + nearest.z * resolution.y) * resolution.x) * 3;
    vec3 offset = vec3(controlPoints[at], controlPoints[at + 1], controlPoints[at + 2]);
#ifdef ZERO_OUTSIDE
    offset *= float(nearest == point);
#endif
    return offset;
}

float MaskWeight(int vertex)
{
#if defined(COLOR_MASK) || defined(TEX_COORD_MASK)
    return maskStrength * secondStream[InSecondStream(vertex, maskOffset) + maskComponent];
#elif defined(TEXTURE_MASK)
    int at = InSecondStream(vertex, maskOffset);
    return maskStrength * textureLod(maskTexture, vec2(secondStream[at], secondStream[at + 1]), 0.0)[maskComponent];
#elif defined(UNIFORM_MASK)
    return maskStrength;
#else
    return 1.0;
#endif
}

// The lattice's displacement at three places of one cell: at the first, and how it differs at the other two.
mat3 Displacements(ivec3 cell, vec3 first, vec3 second, vec3 third)
{
    mat3x4 a = Weights(first), b = Weights(second), c = Weights(third);
    mat3 sum = mat3(0.0);
    for (int z = 0; z < support; ++z) {
        for (int y = 0; y < support; ++y) {
            for (int x = 0; x < support; ++x) {
                vec3 weights = vec3(a[0][x], b[0][x], c[0][x]) * vec3(a[1][y], b[1][y], c[1][y]) * vec3(a[2][z], b[2][z], c[2][z]);
                weights.yz -= weights.x;
                sum += outerProduct(ControlPointOffset(cell + ivec3(x, y, z) - reachBack), weights);
            }
        }
    }
    return sum;
}

void Deform(int thread)
{
#ifdef ONE_SUB_MESH
    if (thread >= subMeshVertexCount)
        return;
    int vertex = subMeshVertices[thread];
#else
    if (thread >= vertexCount)
        return;
    int vertex = thread;
#endif

    vec3 position = Load(InFirstStream(vertex, positionOffset));
    vec3 cells = vec3(resolution - 1);
    vec3 inGrid = ((objectToLattice * vec4(position, 1.0)).xyz + 0.5) * cells;
    inGrid = clamp(inGrid, vec3(-outermostCell), cells + outermostCell);
    ivec3 cell = ivec3(floor(inGrid));
    vec3 t = inGrid - vec3(cell);
    mat3 backToObject = mat3(latticeToObject) * MaskWeight(vertex);

#ifdef TURNS_FRAMES
    vec3 normal = Load(InFirstStream(vertex, normalOffset));
    vec3 tangent = Load(InFirstStream(vertex, tangentOffset));
    vec3 bitangent = UnitOr(cross(normal, tangent), vec3(0.0));
    // An earlier, shearing lattice or an uneven skin may have left the tangent askew.
    tangent = UnitOr(cross(bitangent, normal), tangent);

    vec3 tangentInGrid = mat3(objectToLattice) * tangent * cells;
    vec3 bitangentInGrid = mat3(objectToLattice) * bitangent * cells;
    vec2 steps = differenceStep / max(vec2(length(tangentInGrid), length(bitangentInGrid)), 1e-12);
    mat3 moved = backToObject * Displacements(cell, t, t + tangentInGrid * steps.x, t + bitangentInGrid * steps.y);
    vec3 newTangent = tangent + moved[1] / steps.x;
    vec3 newBitangent = bitangent + moved[2] / steps.y;
    Store(InFirstStream(vertex, normalOffset), UnitOr(cross(newTangent, newBitangent), normal));
    Store(InFirstStream(vertex, tangentOffset), UnitOr(newTangent, tangent));
#else
    mat3 moved = backToObject * Displacements(cell, t, t, t);
#endif
    Store(InFirstStream(vertex, positionOffset), position + moved[0]);

#if defined(STRETCH) && defined(SECOND_STREAM)
    if (stretchOffset >= 0) {
        secondStream[InSecondStream(vertex, stretchOffset)] *= length(newTangent);
        secondStream[InSecondStream(vertex, stretchOffset) + 1] *= length(newBitangent);
    }
#endif
}

void ResetStretch(int vertex)
{
    if (vertex >= vertexCount || stretchOffset < 0)
        return;
    secondStream[InSecondStream(vertex, stretchOffset)] = 1.0;
    secondStream[InSecondStream(vertex, stretchOffset) + 1] = 1.0;
}
