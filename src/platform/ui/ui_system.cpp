/*
 * Keeps the lists of canvases, finds the graphic under the pointer and paints canvases into
 * overlays for the renderer. The pointer callback builds an event, looks for a target and hands
 * both to the router. Drawing is driven separately, by the renderer asking for overlays. Both
 * sides lay a canvas out anew through UiNode, so neither depends on a layout left by the other.
 */
#include "platform/ui/ui_system.h"

#include "platform/input/input.h"
#include "platform/physics/physics.h"
#include "platform/rendering/camera.h"
#include "platform/rendering/graphics.h"
#include "platform/rendering/screen.h"
#include "platform/ui/canvas.h"
#include "platform/ui/graphic.h"
#include "platform/ui/painter.h"
#include "platform/ui/ui_node.h"

namespace cw {
namespace {

bool CursorIsLocked()
{
    return Cursor::LockState() == CursorLockMode::Locked;
}

// Without a main camera the event has no ray, and then no world canvas can be hit.
PointerEvent PointerAt(Vector2 screenPoint)
{
    const Ref<Camera> camera = Camera::Main();
    return {screenPoint, camera ? std::optional(camera->ScreenPointToRay(screenPoint)) : std::nullopt};
}

/// Whether a world canvas is near enough, turned towards the camera, and roughly within its view.
bool IsInSight(const Canvas& canvas, const Camera& camera)
{
    const Vector3 offset = canvas.transform->Position() - camera.transform->Position();
    if (offset.SqrMagnitude() > canvas.drawDistance * canvas.drawDistance)
        return false;
    const Matrix4x4 toWorld = canvas.SurfaceToWorld();
    const Vector3 right = toWorld.columns[0].Xyz() * canvas.size.x;
    const Vector3 up = toWorld.columns[1].Xyz() * canvas.size.y;
    // The offset runs from the camera to the canvas, so a positive product means the camera looks
    // at the front. A canvas of zero width or height gives 0 and is dropped.
    if (Vector3::Dot(offset, Vector3::Cross(right, up)) <= 0)
        return false;

    // Twice the canvas's own radius, since children may stick out.
    const float radius = (right + up).Magnitude();
    const Vector3 seen = camera.transform->InverseTransformDirection(offset);
    // The view is taken at the far side of the canvas's sphere, where it is widest. With a half
    // view of 1, a depth of 10 and a radius of 2, the limit is 12, so the centre may lie up to 14
    // to the side.
    const Vector2 halfView = camera.HalfView() * (seen.z + radius);
    return seen.z > -radius && std::abs(seen.x) - radius < halfView.x && std::abs(seen.y) - radius < halfView.y;
}

}  // namespace

// The callback's loop system is the last member, so the lists and the router it uses are
// constructed before it and destroyed after it.
UiSystem::UiSystem() : pointer(Phase::Pointer, [this] { RoutePointer(); })
{
    Graphics::AddOverlaySource(*this);
}

UiSystem::~UiSystem()
{
    Graphics::RemoveOverlaySource(*this);
}

// Files the canvas by its space and reach as they are now. A later change to either does not move
// it between the lists; for that it must be removed and added again.
void UiSystem::Add(Canvas& canvas)
{
    const auto enter = [&](std::vector<Canvas*>& list) {
        list.insert(std::ranges::upper_bound(list, canvas.InstanceId(), {}, &Canvas::InstanceId), &canvas);
    };
    enter(canvases);
    if (canvas.space == CanvasSpace::Screen)
        enter(screenCanvases);
    else if (canvas.reach > 0)
        enter(pointableCanvases);
}

void UiSystem::Remove(Canvas& canvas)
{
    // Goes through all three lists whatever the canvas's present space or reach, so no pointer to
    // it stays behind.
    for (std::vector<Canvas*>* list : {&canvases, &screenCanvases, &pointableCanvases})
        std::erase(*list, &canvas);
}

void UiSystem::RoutePointer()
{
    const Vector2 middle = Vector2{static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())} / 2;
    PointerEvent event = PointerAt(CursorIsLocked() ? middle : Input::MousePosition());
    event.scroll = Input::MouseScrollDelta();
    const Ref<Graphic> target = GraphicAt(event.position);
    // A button in the world takes its click from whatever the player holds, which reads the mouse too.
    if (router.Route(event, target ? target->gameObject : nullptr) && CursorIsLocked())
        Input::TakePress(KeyCode::Mouse0);
}

Ref<Graphic> UiSystem::GraphicAt(Vector2 screenPoint) const
{
    const Ref<Graphic> onScreen = CursorIsLocked() ? nullptr : ScreenGraphicAt(screenPoint);
    return onScreen ? onScreen : WorldGraphicAt(PointerAt(screenPoint));
}

Ref<Graphic> UiSystem::ScreenGraphicAt(Vector2 screenPoint) const
{
    const std::vector<Canvas*> sorted = ScreenCanvases();
    for (auto canvas = sorted.rbegin(); canvas != sorted.rend(); ++canvas)
        if (const Ref<Graphic> hit = UiNode(**canvas).GraphicAt(screenPoint))
            return hit;
    return nullptr;
}

Ref<Graphic> UiSystem::WorldGraphicAt(const PointerEvent& event) const
{
    Ref<Graphic> nearest;
    const Canvas* nearestCanvas = nullptr;
    float nearestDistance = Mathf::Infinity;
    for (Canvas* canvas : pointableCanvases) {
        const std::optional<Canvas::SurfaceHit> hit = canvas->Intersect(event);
        // The nearest distance only shrinks once a graphic is hit, so an empty part of a near
        // canvas lets the pointer through to one behind it.
        if (!hit || hit->distance > std::min(canvas->reach, nearestDistance))
            continue;
        if (const Ref<Graphic> graphic = UiNode(*canvas).GraphicAt(hit->point)) {
            nearest = graphic;
            nearestCanvas = canvas;
            nearestDistance = hit->distance;
        }
    }
    // Only the winner is checked against colliders, which costs one physics query at most. If it
    // is hidden the result is null, with no second try at a farther canvas.
    return nearest && event.ray && !IsHidden(*nearestCanvas, *event.ray, nearestDistance) ? nearest : nullptr;
}

bool UiSystem::IsHidden(const Canvas& canvas, const Ray& ray, float distance)
{
    // The board that a canvas is mounted on, or sunk into, does not hide it.
    constexpr float flushMargin = 0.01f;
    constexpr int mostHits = 8;
    std::array<RaycastHit, mostHits> hits;
    const int count = Physics::RaycastNonAlloc(ray.origin, ray.direction, hits, distance - flushMargin,
                                               {LayerMask::DefaultRaycast, QueryTriggerInteraction::Ignore});
    // A collider on the canvas's own object or on one of its ancestors does not count as hiding
    // it.
    return std::any_of(hits.begin(), hits.begin() + count,
                       [&](const RaycastHit& hit) { return !canvas.transform->IsChildOf(hit.collider->transform); });
}

std::vector<Canvas*> UiSystem::ScreenCanvases() const
{
    std::vector<Canvas*> sorted;
    // Inserting after equal orders keeps canvases of the same sortOrder as they were made: A, B
    // and C with orders 1, 0 and 1 come out as B, A, C. Sorting on each call picks up changes to
    // sortOrder.
    for (Canvas* canvas : screenCanvases)
        sorted.insert(std::ranges::upper_bound(sorted, canvas->sortOrder, {}, &Canvas::sortOrder), canvas);
    return sorted;
}

// World canvases go first, so the screen ones are drawn over them. The collected pointers refer to
// slots that the next call overwrites.
void UiSystem::CollectOverlays(std::vector<const Overlay*>& collected)
{
    std::size_t slot = 0;
    if (const Ref<Camera> camera = Camera::Main()) {
        for (Canvas* canvas : canvases)
            if (canvas->space == CanvasSpace::World && IsInSight(*canvas, *camera))
                collected.push_back(&Paint(*canvas, slot++));
    }
    for (Canvas* canvas : ScreenCanvases())
        collected.push_back(&Paint(*canvas, slot++));
}

const Overlay& UiSystem::Paint(Canvas& canvas, std::size_t slot)
{
    // Slots must be asked for in sequence from 0, as a missing one is appended at the end. A deque
    // keeps its elements in place when it grows, so pointers already collected stay valid.
    Overlay& overlay = slot < overlays.size() ? overlays[slot] : overlays.emplace_back();
    overlay.vertices.clear();
    overlay.indices.clear();
    overlay.batches.clear();
    overlay.space = canvas.space == CanvasSpace::World ? Overlay::Space::World : Overlay::Space::Screen;
    overlay.localToWorld = canvas.SurfaceToWorld();
    overlay.layer = canvas.gameObject->Layer();
    Painter::Paint(UiNode(canvas), overlay, atlas);
    return overlay;
}

}  // namespace cw
