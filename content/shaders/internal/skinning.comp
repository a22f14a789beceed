// Poses a mesh's first vertex stream by its blend shapes and bones. Strides and offsets are in bytes; -1 is absent.

#pragma kernel Skin 64

struct BoneWeight
{
    ivec4 bones;
    vec4 weights;
};

layout(std430) readonly buffer RestVertices { float rest[]; };
layout(std430) writeonly buffer SkinnedVertices { float skinned[]; };
layout(std430) readonly buffer BoneWeights { BoneWeight boneWeights[]; };
layout(std430) readonly buffer BoneMatrices { mat4 boneMatrices[]; };
layout(std430) readonly buffer ShapeOffsets { float shapeOffsets[]; };
layout(std430) readonly buffer ShapeWeights { float shapeWeights[]; };

uniform int vertexCount;
uniform int stride;
uniform int normalOffset;
uniform int tangentOffset;
uniform int boneCount;
uniform int shapeCount;

vec3 Load(int at)
{
    return vec3(rest[at], rest[at + 1], rest[at + 2]);
}

void Store(int at, vec3 value)
{
    skinned[at] = value.x;
    skinned[at + 1] = value.y;
    skinned[at + 2] = value.z;
}

vec3 Unit(vec3 direction)
{
    return direction * inversesqrt(max(dot(direction, direction), 1e-30));
}

mat4 BlendedBones(BoneWeight influence)
{
    float total = dot(influence.weights, vec4(1.0));
    vec4 weights = total > 0.0 ? influence.weights / total : vec4(1.0, 0.0, 0.0, 0.0);
    mat4 blend = mat4(0.0);
    for (int i = 0; i < 4; ++i)
        blend += boneMatrices[clamp(influence.bones[i], 0, boneCount - 1)] * weights[i];
    return blend;
}

void Skin(int vertex)
{
    if (vertex >= vertexCount)
        return;
    int at = vertex * stride / 4;
    vec3 position = Load(at);
    for (int shape = 0; shape < shapeCount; ++shape) {
        int i = (shape * vertexCount + vertex) * 3;
        position += vec3(shapeOffsets[i], shapeOffsets[i + 1], shapeOffsets[i + 2]) * shapeWeights[shape];
    }

    mat4 pose = BlendedBones(boneWeights[vertex]);
    Store(at, (pose * vec4(position, 1.0)).xyz);
    if (normalOffset >= 0) {
        mat3 cofactors = mat3(cross(pose[1].xyz, pose[2].xyz), cross(pose[2].xyz, pose[0].xyz), cross(pose[0].xyz, pose[1].xyz));
        Store(at + normalOffset / 4, Unit(cofactors * Load(at + normalOffset / 4)));
    }
    if (tangentOffset >= 0) {
        int tangent = at + tangentOffset / 4;
        Store(tangent, Unit(mat3(pose) * Load(tangent)));
        skinned[tangent + 3] = rest[tangent + 3];
    }
}
