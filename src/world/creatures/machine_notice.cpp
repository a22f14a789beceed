/*
 * Shows one piece of news at a time on a panel and steers a mark toward the place it concerns.
 * Announce hands the news to Show or ShowAt, which restart the countdown. Update runs it down and
 * has PlaceMark work out the mark afresh each frame, since the view may have moved, until time is
 * up and both are hidden.
 */
#include "world/creatures/machine_notice.h"

#include "platform/rendering/camera.h"
#include "platform/scene/schema.h"
#include "platform/ui/canvas.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace cw {

void MachineNotice::Describe(Schema<MachineNotice>& schema)
{
    schema.Field("panel", &MachineNotice::panel);
    schema.Field("text", &MachineNotice::text);
    schema.Field("duration", &MachineNotice::duration);
    schema.Field("mark", &MachineNotice::mark);
    schema.Field("markMargin", &MachineNotice::markMargin);
    schema.Field("markHeight", &MachineNotice::markHeight);
    schema.Field("onShown", &MachineNotice::onShown);
    schema.Action("Show", &MachineNotice::Show);
}

void MachineNotice::Announce(const std::string& news)
{
    if (const auto notice = Instance())
        notice->Show(news);
}

void MachineNotice::Announce(const std::string& news, Vector3 where)
{
    if (const auto notice = Instance())
        notice->ShowAt(news, where);
}

void MachineNotice::ShowAt(const std::string& news, Vector3 where)
{
    // Show clears the place, so the new one must be set after it.
    Show(news);
    place = where;
    PlaceMark();
}

void MachineNotice::Show(const std::string& news)
{
    place.reset();
    if (text)
        text->text = news;
    remaining = duration;
    SetActive(panel, true);
    onShown.Invoke();
    Log::Info("Told the player: {}", news);
}

void MachineNotice::Update()
{
    if (remaining <= 0)
        return;
    remaining -= Time::DeltaTime();
    if (remaining <= 0) {
        SetActive(panel, false);
        // With no place left, the PlaceMark call below hides the mark too.
        place.reset();
    }
    PlaceMark();
}

void MachineNotice::PlaceMark()
{
    const Ref<Camera> camera = Camera::Main();
    const Ref<Canvas> canvas = mark ? mark->gameObject->GetComponentInParent<Canvas>() : nullptr;
    SetActive(mark ? mark->gameObject : nullptr, place && camera && canvas);
    if (!place || !camera || !canvas)
        return;
    // From the middle of the screen, in canvas units; behind the player the way round is the opposite one.
    const Rect screen = canvas->GetRect();
    const Vector3 seen = camera->WorldToViewportPoint(*place + Vector3::Up * markHeight);
    Vector2 offset{(seen.x - 0.5f) * screen.width, (seen.y - 0.5f) * screen.height};
    if (seen.z < 0)
        offset = -offset;
    const Vector2 room{screen.width / 2 - markMargin, screen.height / 2 - markMargin};
    // How far out the offset lies, with 1 as the edge less the margin. On a canvas of 1920 by 1080
    // with a margin of 48 the room is 912 by 492, so an offset of (1824, 0) gives 2 and is halved
    // to (912, 0).
    const float reach = std::max(std::abs(offset.x) / room.x, std::abs(offset.y) / room.y);
    markAtTheEdge = seen.z < 0 || reach > 1;
    // Behind the camera the same division pushes a small offset out to the edge; a zero one has no
    // direction and would divide by 0.
    if (markAtTheEdge && offset.Magnitude() > 0)
        offset = offset / reach;
    mark->anchoredPosition = offset;
    // Outwards at the edge, and down onto the machine once it is in sight.
    const float angle = markAtTheEdge ? std::atan2(offset.y, offset.x) * Mathf::Rad2Deg : -90.0f;
    mark->transform->SetLocalRotation(Quaternion::AngleAxis(angle, Vector3::Forward));
}

}  // namespace cw
