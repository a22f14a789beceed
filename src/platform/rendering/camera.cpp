/*
 * Turns a camera's transform, field of view and clip planes into matrices, rays and screen
 * positions, and decides which enabled cameras draw and in what order. The projection and the
 * viewport conversions share HalfView, so picking with a ray agrees with the picture. The screen
 * variants read the window size at the time of the call and leave the rest to the viewport
 * variants. Main and DrawOrder walk the list that cameras join when enabled, and both rank them
 * with DrawsBefore.
 */
#include "platform/rendering/camera.h"

#include "platform/rendering/screen.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

Vector2 ScreenSize()
{
    const Vector2Int size = Screen::Size();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

EnumDescription DescribeEnum(CameraBackground)
{
    return {
        "CameraBackground",
        {{CameraBackground::Sky, "Sky"}, {CameraBackground::Color, "Color"}, {CameraBackground::Previous, "Previous"}}};
}

void Camera::Describe(Schema<Camera>& schema)
{
    schema.Field("fieldOfView", &Camera::fieldOfView);
    schema.Field("nearClipPlane", &Camera::nearClipPlane);
    schema.Field("farClipPlane", &Camera::farClipPlane);
    schema.Field("depth", &Camera::depth);
    schema.Field("cullingMask", &Camera::cullingMask);
    schema.Field("background", &Camera::background);
    schema.Field("backgroundColor", &Camera::backgroundColor);
    schema.Check([](const Camera& camera) -> std::string {
        const bool sound = camera.nearClipPlane > 0 && camera.farClipPlane > camera.nearClipPlane;
        return sound ? "" : "the clip planes must satisfy 0 < nearClipPlane < farClipPlane";
    });
}

Ref<Camera> Camera::Main()
{
    Camera* main = nullptr;
    // With a Sky camera at depth 0 and a Previous camera at depth 1, the first is main although
    // the second draws later.
    for (Camera* camera : AllActive())
        if (camera->background != CameraBackground::Previous && (!main || main->DrawsBefore(*camera)))
            main = camera;
    return main;
}

std::vector<Ref<Camera>> Camera::DrawOrder()
{
    std::vector<Ref<Camera>> order;
    const Ref<Camera> main = Main();
    // Cameras that draw before main are dropped, as its own background would cover them.
    for (Camera* camera : AllActive())
        if (main && !camera->DrawsBefore(*main))
            order.emplace_back(camera);
    std::ranges::sort(order, [](const Ref<Camera>& a, const Ref<Camera>& b) { return a->DrawsBefore(*b); });
    return order;
}

bool Camera::DrawsBefore(const Camera& other) const
{
    // The instance id breaks ties in depth; without it the result would hang on the order of the
    // active list.
    return std::pair(depth, InstanceId()) < std::pair(other.depth, other.InstanceId());
}

float Camera::Aspect() const
{
    const Vector2 size = ScreenSize();
    return size.x / size.y;
}

Vector2 Camera::HalfView() const
{
    // The clamp keeps the tangent positive and finite. 60 degrees gives tan 30, about 0.577.
    const float up = std::tan(Mathf::Clamp(fieldOfView, 1, 179) * Mathf::Deg2Rad / 2);
    return {up * Aspect(), up};
}

Matrix4x4 Camera::WorldToClip() const
{
    const Quaternion back = transform->Rotation().Inverse();
    // The inverse of the camera's placement, leaving out its scale.
    const Matrix4x4 view = Matrix4x4::TRS(back * -transform->Position(), back, Vector3::One);
    const Vector2 half = HalfView();
    const float span = farClipPlane - nearClipPlane;
    // Written column by column. w becomes the distance ahead, and z / w runs from -1 on the near
    // plane to 1 on the far one: with planes at 1 and 3, z becomes 2z - 3, so 1 gives -1 / 1 and 3
    // gives 3 / 3.
    const Matrix4x4 projection{{{{1 / half.x, 0, 0, 0},
                                 {0, 1 / half.y, 0, 0},
                                 {0, 0, (farClipPlane + nearClipPlane) / span, 1},
                                 {0, 0, -2 * farClipPlane * nearClipPlane / span, 0}}}};
    return projection * view;
}

Ray Camera::ViewportPointToRay(Vector2 point) const
{
    const Vector2 aside = Vector2::Scale(point * 2 - Vector2::One, HalfView());
    const Vector3 ahead = transform->TransformDirection({aside.x, aside.y, 1});
    // Before normalizing, the local z is 1, so this scaling reaches the near plane and not a
    // sphere around the eye.
    return {transform->Position() + ahead * nearClipPlane, ahead.Normalized()};
}

Ray Camera::ScreenPointToRay(Vector2 point) const
{
    const Vector2 size = ScreenSize();
    return ViewportPointToRay({point.x / size.x, point.y / size.y});
}

Vector3 Camera::WorldToViewportPoint(Vector3 point) const
{
    const Vector3 local = transform->InverseTransformDirection(point - transform->Position());
    if (local.z == 0)
        return Vector3::Zero;
    // Behind the camera the negative z flips the position through the centre of the picture, so
    // callers must check the sign of z.
    const Vector2 size = HalfView() * (2 * local.z);
    return {local.x / size.x + 0.5f, local.y / size.y + 0.5f, local.z};
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const
{
    const Vector2 size = ScreenSize();
    return Vector3::Scale(WorldToViewportPoint(point), {size.x, size.y, 1});
}

}  // namespace cw
