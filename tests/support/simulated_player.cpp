/*
 * Turns what a player does into input events and steps the game so that it takes notice. Every
 * event passes through Send, and the methods here add the frames between events, since a press and
 * its release need a frame in between to be seen as two things.
 */
#include "support/simulated_player.h"

#include "platform/input/input_system.h"

#include <cctype>

namespace cw {

void SimulatedPlayer::Send(InputEvent event)
{
    if (game.IsRunning())
        InputSystem::Get().Inject(std::move(event));
}

void SimulatedPlayer::Hold(KeyCode key, float seconds)
{
    KeyDown(key);
    game.Run(seconds);
    KeyUp(key);
    game.Step();
}

void SimulatedPlayer::Type(std::string_view text)
{
    for (const char character : text) {
        // The text goes in just ahead of its key, so both arrive in the same frame. Characters are
        // sent byte by byte, which suits plain ASCII.
        Send(TextEvent{std::string(1, character)});
        // The code of a key that types something is that character's.
        Press(character == '\n' ? KeyCode::Return
                                : static_cast<KeyCode>(std::tolower(static_cast<unsigned char>(character))));
    }
}

void SimulatedPlayer::MoveMouseTo(Vector2 position)
{
    // Relative to where the input system has the mouse now, which is current because each move
    // ends with a step.
    MoveMouseBy(position - Input::MousePosition());
}

void SimulatedPlayer::MoveMouseBy(Vector2 delta)
{
    Send(MouseMoveEvent{Input::MousePosition() + delta, delta});
    game.Step();
}

void SimulatedPlayer::ClickAt(Vector2 position)
{
    MoveMouseTo(position);
    Press(KeyCode::Mouse0);
}

void SimulatedPlayer::Drag(Vector2 from, Vector2 to)
{
    constexpr int Strokes = 4;
    MoveMouseTo(from);
    KeyDown(KeyCode::Mouse0);
    // Lets the press be seen at `from` before the mouse moves on. A drag of 100 pixels then goes
    // in four strokes of 25.
    game.Step();
    for (int stroke = 0; stroke < Strokes; ++stroke)
        MoveMouseBy((to - from) / Strokes);
    KeyUp(KeyCode::Mouse0);
    game.Step();
}

void SimulatedPlayer::Scroll(float notches)
{
    Send(ScrollEvent{notches});
    game.Step();
}

void SimulatedPlayer::SetFocus(bool focused)
{
    Send(FocusEvent{focused});
    game.Step();
}

void SimulatedPlayer::CloseWindow()
{
    Send(CloseEvent{});
    game.Step();
}

}  // namespace cw
