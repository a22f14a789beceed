/*
 * Compiles shaders into programs, one for each set of defines, and gives them their uniforms. Of
 * looks the variant up in the shader's own cache and builds it on first use. Use must come before
 * the setters, since they write to the current program and count its texture units from there.
 * Values stay in a program between draws, so the setters note what they wrote and the next Use
 * resets it.
 */
#include "platform/rendering/gl/gl_program.h"

#include "platform/rendering/compute/compute_shader.h"
#include "platform/rendering/gl/gl_texture.h"
#include "platform/rendering/shader.h"
#include "platform/rendering/texture.h"
#include "platform/scene/log.h"

namespace cw {
namespace {

using Variants = std::map<std::string, GlProgram>;

// GLSL wants the version before anything else, so it precedes the defines in every stage.
constexpr const char* Version = "#version 450 core\n";

std::string Defines(const KeywordSet& keywords)
{
    std::string defines;
    for (const PropertyId keyword : keywords.All())
        defines += "#define " + keyword.Name() + '\n';
    return defines;
}

std::string InfoLog(GLuint name, PFNGLGETSHADERINFOLOGPROC read)
{
    // Longer logs are cut off. The zeros make an empty log read as an empty string.
    std::array<char, 2048> text{};
    read(name, text.size(), nullptr, text.data());
    return text.data();
}

GLuint WhiteTexture()
{
    static GlObject white;
    // True on first use, and again after the context has been replaced, since the old name then
    // reads as empty.
    if (!white) {
        constexpr Pixel pixel{255, 255, 255, 255};
        white = CreateGlTexture(GL_RGBA8, {1, 1});
        glClearTexImage(white.Name(), 0, GL_RGBA, GL_UNSIGNED_BYTE, &pixel);
    }
    return white.Name();
}

void SetUniform(GLint location, float value)
{
    glUniform1f(location, value);
}

void SetUniform(GLint location, int value)
{
    glUniform1i(location, value);
}

void SetUniform(GLint location, Color value)
{
    glUniform4f(location, value.r, value.g, value.b, value.a);
}

void SetUniform(GLint location, Vector3Int value)
{
    glUniform3i(location, value.x, value.y, value.z);
}

void SetUniform(GLint location, const Matrix4x4& value)
{
    // The matrix is stored by columns, as OpenGL expects, so it is not transposed.
    glUniformMatrix4fv(location, 1, GL_FALSE, &value.columns[0].x);
}

}  // namespace

GlProgram& GlProgram::Of(const Shader& shader, const KeywordSet& keywords, const std::string& moreDefines)
{
    const std::string defines = Defines(keywords) + moreDefines;
    // A new key makes an empty entry. References into a map survive later insertions, so callers
    // can hold on to the result.
    GlProgram& variant = shader.deviceCache.Get<Variants>()[defines];
    // Tests for a program object, not for a successful link. A broken shader is thus compiled and
    // logged once instead of at every draw, and a lost context leads to a new build.
    if (!variant.program) {
        // Passes that draw one mesh twice rely on getting the very same depths.
        constexpr const char* vertex = "#define VERTEX\n#define VARYING out\ninvariant gl_Position;\n";
        constexpr const char* fragment = "#define FRAGMENT\n#define VARYING in\n";
        variant.Build(shader.Name(), {{GL_VERTEX_SHADER, Version + defines + vertex + shader.Source()},
                                      {GL_FRAGMENT_SHADER, Version + defines + fragment + shader.Source()}});
    }
    return variant;
}

GlProgram& GlProgram::Of(const ComputeShader& shader, int kernel)
{
    const ComputeShader::Kernel& entry = shader.GetKernel(kernel);
    const std::string defines = Defines(shader.keywords);
    // The kernel's name is part of the key, as every kernel has a main function of its own.
    GlProgram& variant = shader.deviceCache.Get<Variants>()[defines + entry.name];
    if (!variant.program) {
        // Calls the kernel with the running number of the invocation: 4 groups of 64 give it 0 to
        // 255.
        const std::string main =
            Format("layout(local_size_x = {}) in;\nvoid main() {{ {}(int(gl_GlobalInvocationID.x)); }}\n",
                   entry.groupSize, entry.name);
        variant.Build(shader.Name(), {{GL_COMPUTE_SHADER, Version + defines + shader.Source() + main}});
    }
    return variant;
}

void GlProgram::Build(const std::string& name, const std::vector<Stage>& stages)
{
    *this = {};
    program = GlObject(GlObject::Kind::Program);
    std::string complaints;
    for (const Stage& stage : stages) {
        const GLuint shader = glCreateShader(stage.type);
        const char* source = stage.source.c_str();
        glShaderSource(shader, 1, &source, nullptr);
        glCompileShader(shader);
        complaints += InfoLog(shader, glGetShaderInfoLog);
        glAttachShader(program.Name(), shader);
        // Only marks the shader; it lives on until the program that it is attached to is deleted.
        glDeleteShader(shader);
    }

    GLint status = GL_FALSE;
    glLinkProgram(program.Name());
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &status);
    linked = status == GL_TRUE;
    if (!linked) {
        Log::Error("The shader {} does not compile: {}{}", name, complaints,
                   InfoLog(program.Name(), glGetProgramInfoLog));
        return;
    }
    glGetProgramInterfaceiv(program.Name(), GL_SHADER_STORAGE_BLOCK, GL_ACTIVE_RESOURCES, &bufferBlockCount);
    // Each block's binding point is its index, which lets BufferBinding return the index and
    // Dispatch clear them all as one range.
    for (int block = 0; block < bufferBlockCount; ++block)
        glShaderStorageBlockBinding(program.Name(), block, block);
}

void GlProgram::Use()
{
    glUseProgram(program.Name());
    // Without this, a value that one material sets would show up in the next one that shares the
    // variant but leaves it out.
    for (const PropertyBlock::Entry& entry : setValues)
        std::visit([&]<class T>(const T&) { Upload(entry.id, T{}); }, entry.value);
    setValues.clear();
    usedTextureUnits = 0;
}

void GlProgram::Set(PropertyId id, const PropertyBlock::Value& value)
{
    // Materials may carry properties that this variant does not declare; they are dropped here.
    if (Location(id) < 0)
        return;
    if (const auto* texture = std::get_if<Ref<Texture>>(&value)) {
        // An empty slot samples as white, which leaves a colour multiplied by it unchanged.
        // Textures are not noted for the reset.
        SetTexture(id, *texture ? SyncedGlTexture(**texture) : WhiteTexture());
        return;
    }
    Upload(id, value);
    setValues.push_back({id, value});
}

void GlProgram::SetAll(const PropertyBlock& block)
{
    for (const PropertyBlock::Entry& entry : block.Entries())
        Set(entry.id, entry.value);
}

void GlProgram::SetTexture(PropertyId id, GLuint texture)
{
    glBindTextureUnit(usedTextureUnits, texture);
    // The first texture after Use takes unit 0, the next one unit 1.
    glUniform1i(Location(id), usedTextureUnits++);
}

int GlProgram::BufferBinding(PropertyId block) const
{
    const GLuint index = glGetProgramResourceIndex(program.Name(), GL_SHADER_STORAGE_BLOCK, block.Name().c_str());
    return index == GL_INVALID_INDEX ? -1 : static_cast<int>(index);
}

GLint GlProgram::Location(PropertyId id)
{
    // A name that is not found is remembered as -1, so the driver is asked only once for each.
    const auto [entry, isNew] = locations.try_emplace(id.Name());
    if (isNew)
        entry->second = glGetUniformLocation(program.Name(), id.Name().c_str());
    return entry->second;
}

void GlProgram::Upload(PropertyId id, const PropertyBlock::Value& value)
{
    std::visit(
        [&]<class T>(const T& typed) {
            // Textures have no value to upload; SetTexture binds them to a unit instead.
            if constexpr (!std::is_same_v<T, Ref<Texture>>)
                SetUniform(Location(id), typed);
        },
        value);
}

}  // namespace cw
