#pragma once

#include "platform/ui/graphic.h"

namespace cw {

class Texture;
struct EnumDescription;

enum class ImageType { Simple, Filled };
enum class FillMethod { Horizontal, Vertical };

EnumDescription DescribeEnum(ImageType);
EnumDescription DescribeEnum(FillMethod);

/// A rounded box of one colour, or an icon tinted by that colour.
class Image final : public Graphic {
public:
    Ref<Texture> sprite;  ///< Drawn as large as fits, in its own proportions.
    float radius = 0;     ///< Of the corners; anything above half the shorter side gives a pill.
    float border = 0;     ///< Width of a line inside the edge.
    Color borderColor = Color::Black;
    float shadowBlur = 0;

    /// A filled image shows only the share FillAmount of itself.
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    int fillOrigin = 0;  ///< 0 fills from the left or the bottom, 1 from the right or the top.

    static void Describe(Schema<Image>& schema);

    float FillAmount() const { return fillAmount; }
    /// Clamps to 0..1; NaN counts as 0.
    void SetFillAmount(float amount) { fillAmount = amount > 0 ? std::min(amount, 1.0f) : 0; }

    void Paint(Painter& painter, Rect rect) override;

private:
    Rect FilledPart(Rect rect) const;
    void PaintSprite(Painter& painter, Rect rect) const;

    float fillAmount = 1;
};

}  // namespace cw
