#pragma once

#include "platform/math/geometry.h"

#include <optional>

namespace cw {

/// Where the player points. While the cursor is locked, that is the middle of the screen.
struct PointerEvent {
    Vector2 position;        ///< Pixels from the window's lower left corner.
    std::optional<Ray> ray;  ///< From the main camera through `position`, if there is a camera.
    float scroll = 0;        ///< Notches of the wheel in this frame, positive away from the player.
};

// Enabled behaviours get these events. Enter and exit go to the graphic's object and each of its ancestors that the
// pointer comes into or leaves. The others bubble up from the graphic and stop at the first object that handles them.

class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};

class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

/// The first object that handles down, up, click or drag takes the press of the left button, and all four with it.
class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

/// Wherever the pointer is by then.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

/// After the release, if the pointer is still on the pressed object.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

/// In each frame in which the pointer moves while pressed, wherever it goes.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEvent& event) = 0;
};

class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEvent& event) = 0;
};

}  // namespace cw
