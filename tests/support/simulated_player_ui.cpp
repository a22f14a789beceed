#include "platform/input/input.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/image.h"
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

/// A box at least this opaque hides what is drawn before it.
constexpr float CoveringAlpha = 0.5f;

float Cross(Vector2 a, Vector2 b)
{
    return a.x * b.y - a.y * b.x;
}

/// Whether the node is drawn with any area: a zero scale of the node or of a parent, a zero size, or a world canvas
/// shrunk to nothing draws nothing, though everything in the hierarchy is active.
bool HasArea(const UiNode& node)
{
    const Vector2 across = node.toSurface.MapVector({node.rect.width, 0});
    const Vector2 up = node.toSurface.MapVector({0, node.rect.height});
    if (Cross(across, up) == 0)
        return false;
    const Canvas& canvas = node.GetCanvas();
    if (canvas.space == CanvasSpace::Screen)
        return true;
    const Matrix4x4 toWorld = canvas.SurfaceToWorld();
    return Vector3::Cross(toWorld.columns[0].Xyz(), toWorld.columns[1].Xyz()).SqrMagnitude() > 0;
}

bool IsShown(const std::optional<UiNode>& node)
{
    return node && node->GetCanvas().IsActiveAndEnabled() && node->tint.a > 0 && HasArea(*node);
}

bool Contains(const UiNode& node, Vector2 surfacePoint)
{
    if (node.clip && !node.clip->Contains(surfacePoint))
        return false;
    const std::optional<Vector2> local = node.toSurface.Unmap(surfacePoint);
    return local && node.rect.Contains(*local);
}

/// Icons and writing leave gaps between their strokes; a box of colour does not.
bool IsOpaqueBox(const Graphic& graphic, float tint)
{
    const auto image = dynamic_cast<const Image*>(&graphic);
    return image && !image->sprite && image->color.a * tint >= CoveringAlpha;
}

bool Covers(const UiNode& node, Vector2 surfacePoint)
{
    if (node.tint.a <= 0)
        return false;
    if (Contains(node, surfacePoint) &&
        std::ranges::any_of(node.Graphics(), [&](const Graphic* each) { return IsOpaqueBox(*each, node.tint.a); }))
        return true;
    return std::ranges::any_of(node.Children(), [&](const UiNode& child) { return Covers(child, surfacePoint); });
}

bool IsDrawnAfter(const Canvas& canvas, const Canvas& other)
{
    return canvas.sortOrder > other.sortOrder ||
           (canvas.sortOrder == other.sortOrder && canvas.InstanceId() > other.InstanceId());
}

/// Where a point of a node's surface is on the screen. Nothing when it is off the screen, or on a world canvas that is
/// behind the camera, turned away from it, or too far away to be drawn.
std::optional<Vector2> OnScreen(const UiNode& node, Vector2 surfacePoint)
{
    const Canvas& canvas = node.GetCanvas();
    Vector2 pixel = surfacePoint;
    if (canvas.space == CanvasSpace::World) {
        const Ref<Camera> camera = Camera::Main();
        if (!camera)
            return std::nullopt;
        const Vector3 offset = canvas.transform->Position() - camera->transform->Position();
        const Matrix4x4 toWorld = canvas.SurfaceToWorld();
        // Read from behind, a canvas shows nothing.
        if (offset.Magnitude() > canvas.drawDistance ||
            Vector3::Dot(offset, Vector3::Cross(toWorld.columns[0].Xyz(), toWorld.columns[1].Xyz())) <= 0)
            return std::nullopt;
        const Vector3 point = camera->WorldToScreenPoint(toWorld.MultiplyPoint({surfacePoint.x, surfacePoint.y, 0}));
        if (point.z <= 0)
            return std::nullopt;
        pixel = {point.x, point.y};
    }
    const Rect window{0, 0, static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
    return window.Contains(pixel) ? std::optional(pixel) : std::nullopt;
}

/// Every screen canvas is drawn after those in the world.
std::vector<UiNode> CanvasesDrawnOver(const Canvas& own)
{
    std::vector<UiNode> over;
    for (const Ref<Canvas>& canvas : FindObjectsOfType<Canvas>())
        if (canvas.Get() != &own && canvas->space == CanvasSpace::Screen && canvas->IsActiveAndEnabled() &&
            (own.space == CanvasSpace::World || IsDrawnAfter(*canvas, own)))
            over.emplace_back(*canvas);
    return over;
}

/// Whether most of a label can be made out: a share of the points of a grid over it that are neither scrolled out of
/// view nor under an opaque box of a screen canvas drawn over it, and, when it must be in sight, on the screen. A grid,
/// so that a crosshair or a corner of a card does not hide a whole line.
bool IsMostlyInView(const UiNode& node, bool inSight)
{
    constexpr std::array shares{1.0f / 6, 0.5f, 5.0f / 6};
    const std::vector<UiNode> over = CanvasesDrawnOver(node.GetCanvas());
    // With no camera, as in a test of a few objects, a world canvas is judged by what it draws alone.
    inSight = inSight && (node.GetCanvas().space == CanvasSpace::Screen || Camera::Main());
    int inView = 0;
    for (const float across : shares)
        for (const float up : shares) {
            const Vector2 point = node.toSurface.Map(
                Vector2{node.rect.x + node.rect.width * across, node.rect.y + node.rect.height * up});
            const std::optional<Vector2> onScreen = OnScreen(node, point);
            const bool covered =
                onScreen && std::ranges::any_of(over, [&](const UiNode& each) { return Covers(each, *onScreen); });
            inView += (!node.clip || node.clip->Contains(point)) && !covered && (onScreen || !inSight);
        }
    return 2 * inView > static_cast<int>(shares.size() * shares.size());
}

/// A label that is drawn, with some area and some ink, and mostly in view; when it must be in sight, also mostly on
/// the screen, and on a world canvas that the camera can see.
bool IsShown(const Ref<Text>& label, bool inSight = false)
{
    if (!label || !label->IsActiveAndEnabled() || label->color.a <= 0)
        return false;
    const std::optional<UiNode> node = UiNode::Of(*label->gameObject);
    return IsShown(node) && IsMostlyInView(*node, inSight);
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

bool AnyLabelSays(std::string_view words, bool inSight)
{
    return std::ranges::any_of(FindObjectsOfType<Text>(), [&](const Ref<Text>& label) {
        return label->text.find(words) != std::string::npos && IsShown(label, inSight);
    });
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
    return AnyLabelSays(words, /*inSight=*/true);
}

bool SimulatedPlayer::Shows(std::string_view words) const
{
    return AnyLabelSays(words, /*inSight=*/false);
}

Vector3 SimulatedPlayer::WorldPositionOf(std::string_view widget) const
{
    const UiNode node = NodeOf(widget);
    return ToWorld(node, SurfacePoint(node));
}

}  // namespace cw
