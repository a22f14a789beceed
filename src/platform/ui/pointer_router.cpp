/*
 * Tells which objects the pointer enters, leaves, presses, drags, clicks and scrolls, and calls
 * their handlers. Route is meant to run once a frame: Hover first renews the chain of objects
 * under the pointer, then the button and the wheel look for their receivers in that chain. The
 * pressed object is remembered until the release, so drags reach it wherever the pointer goes.
 */
#include "platform/ui/pointer_router.h"

#include "platform/input/input.h"
#include "platform/scene/behaviour.h"

namespace cw {
namespace {

using Objects = std::vector<Ref<GameObject>>;

template <class Handler>
bool IsListening(const Ref<Handler>& handler)
{
    const Ref<Behaviour> behaviour = handler.template As<Behaviour>();
    return behaviour && behaviour->IsActiveAndEnabled();
}

// The objects are searched in the order given. `hovered` runs from the innermost object outwards,
// so a button wins over the panel around it.
template <class... Handlers>
Ref<GameObject> FirstThatHandles(const Objects& objects)
{
    for (const Ref<GameObject>& object : objects)
        if (object && (std::ranges::any_of(object->GetComponents<Handlers>(), IsListening<Handlers>) || ...))
            return object;
    return nullptr;
}

/// Who listens is settled first: a button that closes its own panel must not silence the click sound beside it.
template <class Handler>
void Deliver(Ref<GameObject> object, void (Handler::*message)(const PointerEvent&), const PointerEvent& event)
{
    if (!object)
        return;
    std::vector<Ref<Handler>> handlers = object->GetComponents<Handler>();
    std::erase_if(handlers, [](const Ref<Handler>& handler) { return !IsListening(handler); });
    // Tested again right before the call, since an earlier handler may have destroyed this one.
    for (const Ref<Handler>& handler : handlers)
        if (handler)
            Guarded(object.Get(), "a pointer event", [&] { ((*handler).*message)(event); });
}

bool Contains(const Objects& objects, const Ref<GameObject>& object)
{
    return std::find(objects.begin(), objects.end(), object) != objects.end();
}

}  // namespace

bool PointerRouter::Route(const PointerEvent& event, Ref<GameObject> target)
{
    Hover(event, target);

    bool took = false;
    if (Input::GetMouseButtonDown(0)) {
        pressed = FirstThatHandles<IPointerDownHandler, IPointerUpHandler, IPointerClickHandler, IDragHandler>(hovered);
        took = pressed != nullptr;
        Deliver(pressed, &IPointerDownHandler::OnPointerDown, event);
    } else if (pressed) {
        // This branch is not reached in the frame of the press, so a drag or release comes a frame
        // later at the earliest.
        if (HasMoved(event))
            Deliver(pressed, &IDragHandler::OnDrag, event);
        if (!Input::GetMouseButton(0) && !Input::IsPressTaken(KeyCode::Mouse0))
            Release(event);
    }

    if (event.scroll != 0)
        Deliver(FirstThatHandles<IScrollHandler>(hovered), &IScrollHandler::OnScroll, event);
    // Stored last, because HasMoved needs the event of the call before.
    previous = event;
    return took;
}

void PointerRouter::Hover(const PointerEvent& event, Ref<GameObject> target)
{
    Objects chain;
    for (Ref<Transform> link = target ? target->transform : nullptr; link; link = link->Parent())
        chain.push_back(link->gameObject);

    // Handlers run only after `hovered` is up to date. Moving from one button to its neighbour on
    // a panel exits the first and enters the second, while the panel hears nothing.
    const Objects before = std::exchange(hovered, chain);
    for (const Ref<GameObject>& object : before)
        if (!Contains(chain, object))
            Deliver(object, &IPointerExitHandler::OnPointerExit, event);
    for (const Ref<GameObject>& object : chain)
        if (!Contains(before, object))
            Deliver(object, &IPointerEnterHandler::OnPointerEnter, event);
}

void PointerRouter::Release(const PointerEvent& event)
{
    // Cleared before the handlers run, so the press is over by the time they are called.
    const Ref<GameObject> released = std::exchange(pressed, nullptr);
    Deliver(released, &IPointerUpHandler::OnPointerUp, event);
    if (Contains(hovered, released))
        Deliver(released, &IPointerClickHandler::OnPointerClick, event);
}

bool PointerRouter::HasMoved(const PointerEvent& event) const
{
    if (event.position != previous.position)
        return true;
    // With a locked cursor the position stays put while the camera turns, so the ray decides.
    return event.ray && previous.ray &&
           (event.ray->origin != previous.ray->origin || event.ray->direction != previous.ray->direction);
}

}  // namespace cw
