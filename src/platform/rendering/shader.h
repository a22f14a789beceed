#pragma once

#include "platform/rendering/device/device_cache.h"
#include "platform/rendering/property_id.h"
#include "platform/scene/ref.h"

namespace cw {

class ContentIndex;

/// GLSL for drawing: content/shaders/unlit.glsl is the shader "unlit". One text holds both stages, under
/// `#ifdef VERTEX` and `#ifdef FRAGMENT`; `VARYING` declares what passes between them. Its uniforms are its properties.
class Shader final : public Asset {
public:
    /// `source` has its includes expanded.
    explicit Shader(std::string source);
    /// Null when there is none.
    static Ref<Shader> Find(std::string_view name);

    const std::string& Source() const { return source; }
    /// Whether it includes the lighting, and so has variants for shadows and lamps.
    bool IsLit() const { return lit; }
    bool HasProperty(PropertyId property) const;

    DeviceCache deviceCache;

private:
    std::string source;
    bool lit;
    std::vector<PropertyId> properties;
};

/// Replaces each line `#include "name"` by content/shaders/name.glsl. Throws a DataError for an absent file or a loop.
std::string ExpandShaderIncludes(const std::string& source, ContentIndex& content, int depth = 0);

}  // namespace cw
