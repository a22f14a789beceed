/*
 * Reads a shader's properties and its need for lighting straight from its GLSL text, without
 * compiling it. ExpandShaderIncludes has to run before construction, since uniforms inside an
 * include are found only once its text is in place.
 */
#include "platform/rendering/shader.h"

#include "platform/assets/content_index.h"
#include "platform/assets/resources.h"

#include <iomanip>
#include <sstream>

namespace cw {

// `lit` is computed from the member `source`, which must therefore stay declared before it.
Shader::Shader(std::string text) : source(std::move(text)), lit(source.find("POINT_LIGHTS") != std::string::npos)
{
    std::istringstream words(source);
    // Words are split at white space: "uniform vec4 tint;" yields the property "tint".
    for (std::string word, type, name; words >> word;)
        if (word == "uniform" && words >> type >> name && name.ends_with(';'))
            properties.emplace_back(name.substr(0, name.size() - 1));
}

Ref<Shader> Shader::Find(std::string_view name)
{
    return Resources::Load<Shader>(name);
}

bool Shader::HasProperty(PropertyId property) const
{
    return std::ranges::find(properties, property) != properties.end();
}

std::string ExpandShaderIncludes(const std::string& source, ContentIndex& content, int depth)
{
    // The outermost text has depth 0, so includes nest up to depth 8 and a ninth level throws.
    // That is how a loop is caught.
    constexpr int deepestInclude = 8;
    if (depth > deepestInclude)
        throw DataError("A shader includes itself");

    std::string expanded;
    std::istringstream lines(source);
    for (std::string line; std::getline(lines, line);) {
        std::string directive, name;
        // For a line that is no include, the words read here are ignored and the line is kept as
        // it is.
        std::istringstream(line) >> directive >> std::quoted(name);
        if (directive == "#include")
            line = ExpandShaderIncludes(content.Text("shaders/" + name + ".glsl"), content, depth + 1);
        expanded += line + '\n';
    }
    return expanded;
}

}  // namespace cw
