/*
 * Paints either a sprite or a box with shadow and border. Both ways pass their rectangles through
 * FilledPart, which cuts them down to the filled share, and leave the drawing to the Painter.
 */
#include "platform/ui/image.h"

#include "platform/rendering/texture.h"
#include "platform/scene/schema.h"
#include "platform/ui/painter.h"

namespace cw {

EnumDescription DescribeEnum(ImageType)
{
    return {"ImageType", {{ImageType::Simple, "Simple"}, {ImageType::Filled, "Filled"}}};
}

EnumDescription DescribeEnum(FillMethod)
{
    return {"FillMethod", {{FillMethod::Horizontal, "Horizontal"}, {FillMethod::Vertical, "Vertical"}}};
}

void Image::Describe(Schema<Image>& schema)
{
    schema.Field("sprite", &Image::sprite);
    schema.Field("radius", &Image::radius);
    schema.Field("border", &Image::border);
    schema.Field("borderColor", &Image::borderColor);
    schema.Field("shadowBlur", &Image::shadowBlur);
    schema.Field("type", &Image::type);
    schema.Field("fillMethod", &Image::fillMethod);
    schema.Field("fillOrigin", &Image::fillOrigin);
    schema.Field("fillAmount", &Image::fillAmount);
    schema.Action("SetFillAmount", &Image::SetFillAmount);
    schema.Shorthand("image");
}

void Image::Paint(Painter& painter, Rect rect)
{
    // DrawTexture does not check for an empty rectangle, so an empty fill ends here.
    if (type == ImageType::Filled && fillAmount <= 0)
        return;
    if (sprite) {
        PaintSprite(painter, rect);
        return;
    }

    const Rect shadow{rect.x + shadowOffset.x, rect.y + shadowOffset.y, rect.width, rect.height};
    // The shadow comes first so that the box covers it, and its alpha is multiplied by the box's
    // so that both fade together. The whole rectangle goes along with the filled part, so the
    // corners stay those of the full shape.
    painter.DrawBox({.rect = shadow, .radius = radius, .blur = shadowBlur}, FilledPart(shadow),
                    shadowColor.WithAlpha(shadowColor.a * color.a));
    painter.DrawBox({.rect = rect, .radius = radius}, FilledPart(rect), color);
    if (border > 0)
        painter.DrawBox({.rect = rect, .radius = radius, .border = border}, FilledPart(rect), borderColor);
}

void Image::PaintSprite(Painter& painter, Rect rect) const
{
    const Vector2 natural{static_cast<float>(sprite->Width()), static_cast<float>(sprite->Height())};
    // The smaller ratio keeps the proportions: a 64 by 32 sprite in a 100 by 100 rectangle is
    // scaled by 1.5625 to 100 by 50 and then centred.
    const Vector2 size = natural * std::min(rect.width / natural.x, rect.height / natural.y);
    const Vector2 corner = rect.Center() - size / 2;
    // Cutting the rectangle and the texture coordinates by the same share crops the sprite instead
    // of squeezing it.
    painter.DrawTexture(*sprite, FilledPart({corner.x, corner.y, size.x, size.y}), FilledPart({0, 0, 1, 1}), color);
}

Rect Image::FilledPart(Rect rect) const
{
    if (type != ImageType::Filled)
        return rect;
    const bool horizontal = fillMethod == FillMethod::Horizontal;
    float& start = horizontal ? rect.x : rect.y;
    float& length = horizontal ? rect.width : rect.height;
    // The start must move before the length shrinks, as it needs the full length. With x 0, width
    // 200 and a fill of 0.25 from the right, x becomes 150 and the width 50.
    if (fillOrigin != 0)
        start += length * (1 - fillAmount);
    length *= fillAmount;
    return rect;
}

}  // namespace cw
