#pragma once

#include "platform/input/input_event.h"
#include "support/running_game.h"

namespace cw {

/// Plays the game through the keyboard and the mouse alone. KeyDown and KeyUp only queue their event; everything else
/// steps the game until what it did has been seen.
class SimulatedPlayer {
public:
    explicit SimulatedPlayer(RunningGame& game) : game(game) {}

    void KeyDown(KeyCode key) { Send(KeyEvent{key, true}); }
    void KeyUp(KeyCode key) { Send(KeyEvent{key, false}); }
    /// One frame down, one frame up. Mouse buttons are keys too.
    void Press(KeyCode key) { Hold(key, RunningGame::FrameTime); }
    void Hold(KeyCode key, float seconds);
    /// Presses the key of each character, which also types it. '\b' is backspace and '\n' return.
    void Type(std::string_view text);

    /// Pixels from the window's bottom left.
    void MoveMouseTo(Vector2 position);
    /// Pixels, y up. With the cursor locked, this is looking around.
    void MoveMouseBy(Vector2 delta);
    void ClickAt(Vector2 position);
    void Drag(Vector2 from, Vector2 to);
    /// Positive is away from the player.
    void Scroll(float notches);

    // Widgets go by the name of their object, or the end of its path ("Settings panel/Close"). These throw, which
    // fails the test, when the widget is hidden, off screen or covered. They scroll to one that is scrolled out of
    // view.
    void Hover(std::string_view widget);
    /// With the cursor locked, the player must already be looking at the widget.
    void Click(std::string_view widget);
    /// Presses the middle of a slider, and lets go at that share of its width.
    void DragSlider(std::string_view widget, float share);
    // A label is shown when it is drawn with some area and some ink: nothing in its hierarchy is inactive, scaled to
    // nothing, of no size or wholly faded. Nor may most of it be scrolled out of view, or under opaque boxes of screen
    // canvases drawn over it.
    /// What a shown label says, or the first one below the named object, whether or not the player looks at it.
    std::string Read(std::string_view label) const;
    /// Whether any shown label that the player has in sight contains these words: on the screen, or on a world canvas
    /// that is in front of the camera, turned towards it and near enough to be drawn.
    bool Sees(std::string_view words) const;
    /// Whether any shown label contains these words, whether or not the player looks at it: to tell that a text is
    /// gone.
    bool Shows(std::string_view words) const;
    /// The middle of a widget on a world canvas, to look at.
    Vector3 WorldPositionOf(std::string_view widget) const;

    /// Turns the view with the mouse until the point is under the crosshair. The cursor must be locked.
    void LookAt(Vector3 point);
    /// Faces the point and holds W until the character that the camera follows stands within `reach` of it, whatever
    /// their difference in height. It goes straight, so walk round obstacles by waypoints. False when `seconds` ran out
    /// first or the character was destroyed, as by a change of scene.
    bool WalkTo(Vector3 point, float reach = 0.3f, float seconds = 20);
    /// Where that character's feet are.
    static Vector3 Position();

    /// Switches to another window, or back.
    void SetFocus(bool focused);
    void CloseWindow();

protected:
    RunningGame& game;

    /// Does nothing once the game has quit.
    void Send(InputEvent event);
};

}  // namespace cw
