#include "world/props/detail_range.h"

#include "platform/rendering/camera.h"
#include "platform/scene/schema.h"

namespace cw {
namespace {

constexpr float CheckInterval = 0.2f;
/// Metres beyond the range at which shown detail goes again, so that it does not flicker at the edge.
constexpr float Slack = 2;

}  // namespace

void DetailRange::Describe(Schema<DetailRange>& schema)
{
    schema.Field("detail", &DetailRange::detail);
    schema.Field("range", &DetailRange::range);
}

void DetailRange::Start()
{
    InvokeRepeating(&DetailRange::Check, 0, CheckInterval);
}

void DetailRange::Check()
{
    const Ref<Camera> camera = Camera::Main();
    if (!detail || !camera)
        return;
    const float distance = Vector3::Distance(camera->transform->Position(), transform->Position());
    detail->SetActive(distance < range + (detail->ActiveSelf() ? Slack : 0));
}

}  // namespace cw
