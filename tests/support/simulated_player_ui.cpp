#include "platform/input/input.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/text.h"
#include "platform/ui/ui_node.h"
#include "platform/ui/ui_system.h"
#include "support/simulated_player.h"

namespace cw {
namespace {

/// Widgets ignore the pointer until they have initialised, two frames after they appear.
constexpr int SettlingFrames = 2;
constexpr int MostScrollNotches = 200;

[[noreturn]] void Fail(std::string_view widget, std::string_view problem)
{
    throw std::runtime_error(Format("The widget '{}' {}", widget, problem));
}

bool IsShown(const std::optional<UiNode>& node)
{
    return node && node->GetCanvas().IsActiveAndEnabled() && node->tint.a > 0;
}

bool IsShown(const Ref<Text>& label)
{
    return label && label->IsActiveAndEnabled() && label->color.a > 0 && IsShown(UiNode::Of(*label->gameObject));
}

UiNode NodeOf(std::string_view widget)
{
    const Ref<GameObject> object = GameObject::Find(widget);
    const std::optional<UiNode> node = object ? UiNode::Of(*object) : std::nullopt;
    if (!IsShown(node))
        Fail(widget, "is not shown");
    return *node;
}

Vector2 SurfacePoint(const UiNode& node, float shareOfWidth = 0.5f)
{
    return node.toSurface.Map(Vector2{node.rect.x + node.rect.width * shareOfWidth, node.rect.Center().y});
}

Vector3 ToWorld(const UiNode& node, Vector2 surfacePoint)
{
    return node.GetCanvas().SurfaceToWorld().MultiplyPoint({surfacePoint.x, surfacePoint.y, 0});
}

Vector2 ToScreen(const UiNode& node, Vector2 surfacePoint)
{
    if (node.GetCanvas().space == CanvasSpace::Screen)
        return surfacePoint;
    const Vector3 point = Camera::Main()->WorldToScreenPoint(ToWorld(node, surfacePoint));
    return {point.x, point.y};
}

void RequirePointerOn(std::string_view widget)
{
    const Rect window{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    const Vector2 pointer = Cursor::LockState() == CursorLockMode::Locked ? window.Center() : Input::MousePosition();
    if (!window.Contains(pointer))
        Fail(widget, "is off screen");
    const Ref<Graphic> hit = UiSystem::Get().GraphicAt(pointer);
    if (!hit)
        Fail(widget, "is out of the pointer's reach");
    if (!hit->transform->IsChildOf(GameObject::Find(widget)->transform))
        Fail(widget, "is covered by " + hit->gameObject->Path());
}

}  // namespace

void SimulatedPlayer::Hover(std::string_view widget)
{
    game.Step(SettlingFrames);
    if (Cursor::LockState() != CursorLockMode::Locked) {
        UiNode node = NodeOf(widget);
        for (int notch = 0; node.clip && !node.clip->Contains(SurfacePoint(node)) && notch < MostScrollNotches;
             ++notch) {
            const float direction = Mathf::Sign(SurfacePoint(node).y - node.clip->Center().y);
            MoveMouseTo(ToScreen(node, node.clip->Center()));
            Scroll(direction);
            node = NodeOf(widget);
        }
        node = NodeOf(widget);
        MoveMouseTo(ToScreen(node, SurfacePoint(node)));
    }
    RequirePointerOn(widget);
}

void SimulatedPlayer::Click(std::string_view widget)
{
    Hover(widget);
    Press(KeyCode::Mouse0);
}

void SimulatedPlayer::DragSlider(std::string_view widget, float share)
{
    Hover(widget);
    const UiNode node = NodeOf(widget);
    Drag(Input::MousePosition(), ToScreen(node, SurfacePoint(node, share)));
}

std::string SimulatedPlayer::Read(std::string_view label) const
{
    const Ref<GameObject> object = GameObject::Find(label);
    const Ref<Text> text = object ? object->GetComponentInChildren<Text>() : nullptr;
    if (!IsShown(text))
        Fail(label, "shows no text");
    return text->text;
}

bool SimulatedPlayer::Sees(std::string_view words) const
{
    return std::ranges::any_of(FindObjectsOfType<Text>(), [words](const Ref<Text>& label) {
        return label->text.find(words) != std::string::npos && IsShown(label);
    });
}

Vector3 SimulatedPlayer::WorldPositionOf(std::string_view widget) const
{
    const UiNode node = NodeOf(widget);
    return ToWorld(node, SurfacePoint(node));
}

}  // namespace cw
