#pragma once

namespace cw {

struct EnumDescription;
template <class T>
class Schema;

enum class CompareFunction { Never = 1, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };
enum class BlendFactor { Zero = 0, One = 1, SourceAlpha = 5, OneMinusSourceAlpha = 10 };
enum class CullMode { Off, Front, Back };

EnumDescription DescribeEnum(CompareFunction);
EnumDescription DescribeEnum(BlendFactor);
EnumDescription DescribeEnum(CullMode);

/// Materials are drawn in rising order of their queue. Those above `LastOpaque` come after the sky, far to near, and
/// cast no shadow.
namespace RenderQueue {
inline constexpr int Opaque = 2000;
inline constexpr int LastOpaque = 2500;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

/// How a material's pixels are tested against the picture so far, and combined with it.
struct RenderState {
    BlendFactor sourceBlend = BlendFactor::One;
    BlendFactor destinationBlend = BlendFactor::Zero;
    CompareFunction depthTest = CompareFunction::LessEqual;
    bool depthWrite = true;
    bool colorWrite = true;
    CullMode cull = CullMode::Back;
    int stencilReference = 0;
    CompareFunction stencilTest = CompareFunction::Always;
    bool stencilWrite = false;  ///< Pixels that pass both tests store the reference.

    static void Describe(Schema<RenderState>& schema);
    bool operator==(const RenderState&) const = default;
};

}  // namespace cw
