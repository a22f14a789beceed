/*
 * Picks one of two fixed presets, by an environment variable first and otherwise by the name of
 * the renderer.
 */
#include "platform/rendering/gl/gl_quality.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <string_view>

namespace cw {

GlQuality GlQuality::Detect()
{
    constexpr GlQuality fast{.samples = 1, .shadowMapSize = 2048, .softShadows = false};
    constexpr GlQuality fine{.samples = 4, .shadowMapSize = 4096, .softShadows = true};

    // Any value other than exactly "fast" gives the fine preset, even an empty one.
    if (const char* wish = std::getenv("CRITTERWORKS_GRAPHICS"))
        return std::string_view(wish) == "fast" ? fast : fine;
    // glGetString answers only while an OpenGL context is current.
    const std::string_view renderer = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return renderer.starts_with("llvmpipe") || renderer.starts_with("softpipe") ? fast : fine;
}

}  // namespace cw
