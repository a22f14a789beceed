#pragma once

#include "platform/rendering/gl/gl_object.h"
#include "platform/rendering/keyword_set.h"
#include "platform/rendering/property_block.h"

#include <map>

namespace cw {

class ComputeShader;
class Shader;

/// One variant of a shader, compiled on first use and kept with the shader. A variant that does not compile is logged
/// once, and is false.
class GlProgram {
public:
    static GlProgram& Of(const Shader& shader, const KeywordSet& keywords, const std::string& moreDefines = {});
    static GlProgram& Of(const ComputeShader& shader, int kernel);

    explicit operator bool() const { return linked; }
    /// Makes it current. Properties set during its last use are zero again.
    void Use();
    /// Properties that the variant does not have are passed over. A missing texture reads as white.
    void Set(PropertyId id, const PropertyBlock::Value& value);
    void SetAll(const PropertyBlock& block);
    void SetTexture(PropertyId id, GLuint texture);
    /// The binding point of a buffer block; -1 when the variant does not use it.
    int BufferBinding(PropertyId block) const;
    int BufferBlockCount() const { return bufferBlockCount; }

private:
    struct Stage {
        GLenum type;
        std::string source;
    };

    GlObject program;
    bool linked = false;
    int bufferBlockCount = 0;
    int usedTextureUnits = 0;
    std::vector<PropertyBlock::Entry> setValues;
    std::map<std::string, GLint, std::less<>> locations;

    void Build(const std::string& name, const std::vector<Stage>& stages);
    GLint Location(PropertyId id);
    void Upload(PropertyId id, const PropertyBlock::Value& value);
};

}  // namespace cw
