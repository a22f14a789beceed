/*
 * Gives a canvas its size, its place in the world and the point where a pointer meets it. While
 * enabled, a canvas is registered with the UiSystem. Screen canvases derive their rectangle from
 * the window and take the pointer's position as it is, while world canvases go through
 * SurfaceToWorld for the hit.
 */
#include "platform/ui/canvas.h"

#include "platform/rendering/camera.h"
#include "platform/rendering/screen.h"
#include "platform/scene/schema.h"
#include "platform/ui/ui_system.h"

namespace cw {
namespace {

// At least 1 by 1, because GetRect divides by the scale that ScreenScale makes from this.
Vector2 ScreenSize()
{
    // A minimized window may have no size at all.
    return {static_cast<float>(std::max(Screen::Width(), 1)), static_cast<float>(std::max(Screen::Height(), 1))};
}

}  // namespace

EnumDescription DescribeEnum(CanvasSpace)
{
    return {"CanvasSpace", {{CanvasSpace::Screen, "Screen"}, {CanvasSpace::World, "World"}}};
}

void Canvas::Describe(Schema<Canvas>& schema)
{
    schema.Field("space", &Canvas::space);
    schema.Field("sortOrder", &Canvas::sortOrder);
    schema.Field("size", &Canvas::size);
    schema.Field("unitsPerMetre", &Canvas::unitsPerMetre);
    schema.Field("faceCamera", &Canvas::faceCamera);
    schema.Field("reach", &Canvas::reach);
    schema.Field("drawDistance", &Canvas::drawDistance);
    schema.Shorthand("canvas");
    schema.Check([](const Canvas& canvas) -> std::string {
        return canvas.unitsPerMetre > 0 ? "" : "unitsPerMetre must be above 0";
    });
}

void Canvas::OnEnable()
{
    UiSystem::Get().Add(*this);
}

void Canvas::OnDisable()
{
    UiSystem::Get().Remove(*this);
}

float Canvas::ScreenScale()
{
    const Vector2 screen = ScreenSize();
    // The smaller ratio makes both reference sides fit. A window of 1920 by 1440 gives min(1.5, 2)
    // = 1.5, so GetRect returns 1280 by 960 units.
    return std::min(screen.x / ReferenceSize.x, screen.y / ReferenceSize.y);
}

Rect Canvas::GetRect() const
{
    const Vector2 extent = space == CanvasSpace::Screen ? ScreenSize() / ScreenScale() : size;
    return {-extent.x / 2, -extent.y / 2, extent.x, extent.y};
}

Matrix4x4 Canvas::SurfaceToWorld() const
{
    // Without a main camera the canvas falls back to its own rotation. With one it copies the
    // camera's rotation, so it lies parallel to the view instead of turning towards the camera's
    // position.
    const Ref<Camera> camera = faceCamera ? Camera::Main() : nullptr;
    const Quaternion rotation = (camera ? camera->transform : transform)->Rotation();
    return Matrix4x4::TRS(transform->Position(), rotation, transform->LossyScale() / unitsPerMetre);
}

std::optional<Canvas::SurfaceHit> Canvas::Intersect(const PointerEvent& event) const
{
    if (space == CanvasSpace::Screen)
        return SurfaceHit{event.position};
    if (!event.ray)
        return std::nullopt;

    const Matrix4x4 toWorld = SurfaceToWorld();
    const Vector3 right = toWorld.columns[0].Xyz();
    const Vector3 up = toWorld.columns[1].Xyz();
    const Vector3 middle = toWorld.columns[3].Xyz();
    const Vector3 inward = Vector3::Cross(right, up);
    const float approach = Vector3::Dot(event.ray->direction, inward);
    const float gap = Vector3::Dot(middle - event.ray->origin, inward);
    // An approach of 0 is a ray along the plane, which would divide by zero below; a negative one
    // comes from behind. A negative gap means the plane lies behind the ray's origin.
    if (approach <= 0 || gap < 0)
        return std::nullopt;

    const float distance = gap / approach;
    const Vector3 offset = event.ray->GetPoint(distance) - middle;
    // The axes are as long as one canvas unit in the world, so dividing by the squared length
    // yields units. At 200 units per metre and scale 1, an offset of 0.5 m gives 0.5 * 0.005 /
    // 0.000025 = 100.
    return SurfaceHit{
        {Vector3::Dot(offset, right) / right.SqrMagnitude(), Vector3::Dot(offset, up) / up.SqrMagnitude()}, distance};
}

}  // namespace cw
