// The inputs of a vertex shader that draws meshes: the mesh's own attributes, then one record per drawn copy.

layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 3) in vec4 vertexColor;
layout(location = 4) in vec2 uv0;
layout(location = 7) in vec3 uv3;

layout(location = 11) in vec4 modelRow0;
layout(location = 12) in vec4 modelRow1;
layout(location = 13) in vec4 modelRow2;
layout(location = 14) in vec4 instanceColor;
layout(location = 15) in vec4 instanceEmission;  // w: gloss.

vec3 WorldPosition()
{
    vec4 point = vec4(position, 1.0);
    return vec3(dot(modelRow0, point), dot(modelRow1, point), dot(modelRow2, point));
}

// The cofactors of the model matrix keep a normal square to its surface under any scale.
vec3 WorldNormal(vec3 local)
{
    vec3 x = cross(modelRow1.xyz, modelRow2.xyz);
    vec3 y = cross(modelRow2.xyz, modelRow0.xyz);
    vec3 z = cross(modelRow0.xyz, modelRow1.xyz);
    vec3 world = vec3(dot(x, local), dot(y, local), dot(z, local)) * sign(dot(x, modelRow0.xyz));
    return world * inversesqrt(max(dot(world, world), 1e-30));
}
