/*
 * Turns numbers from a seeded generator into input for the game. Each Act picks one kind of action
 * by weight, carries it out through the methods of SimulatedPlayer and then lets one to six frames
 * pass. Keys put down by Toggle stay down across calls, and `held` remembers them until they are
 * released. Every choice draws from the same generator, so one more draw anywhere changes all that
 * follows for a given seed.
 */
#include "support/random_player.h"

#include "interaction/interactables/usable.h"
#include "platform/input/input.h"
#include "platform/physics/collider.h"
#include "platform/rendering/screen.h"
#include "platform/ui/button.h"

namespace cw {
namespace {

using enum KeyCode;

/// Keys that do something somewhere, the busy ones several times. F1 is left to the test: it would end the visit.
constexpr KeyCode TappedKeys[] = {E,   E,      E, E, Mouse0, Mouse0, Mouse0, Mouse0, Mouse1, Tab,
                                  Tab, Escape, Q, R, F,      C,      B,      L,      Space,  Return};
constexpr KeyCode HeldKeys[] = {W, W, W, A, S, D, LeftShift, Space, C, Q, E, Mouse0, Mouse1};

}  // namespace

void RandomPlayer::Act()
{
    // The limits below add up: 30 in 100 are taps, 20 toggles, 20 mouse moves, 8 blind clicks, 12
    // buttons, 4 visits, 3 scrolls, 2 typed letters and 1 a loss of focus.
    const int choice = Below(100);
    if (choice < 30) {
        const KeyCode key = TappedKeys[Below(std::size(TappedKeys))];
        // Press ends with the key up, so a key that was held is no longer down and must leave the
        // set.
        held.erase(key);
        Press(key);
    } else if (choice < 50) {
        Toggle(HeldKeys[Below(std::size(HeldKeys))]);
    } else if (choice < 70) {
        MoveMouseBy({Within(400), Within(120)});
    } else if (choice < 78) {
        // Within(0.5f) lies between -0.5 and 0.5, so the sum covers the window from edge to edge.
        ClickAt({(0.5f + Within(0.5f)) * static_cast<float>(Screen::Width()),
                 (0.5f + Within(0.5f)) * static_cast<float>(Screen::Height())});
    } else if (choice < 90) {
        ClickSomeButton();
    } else if (choice < 94) {
        VisitSomethingUsable();
    } else if (choice < 97) {
        Scroll(Within(3));
    } else if (choice < 99) {
        Type(std::string(1, static_cast<char>('a' + Below(26))));
    } else {
        SetFocus(false);
        SetFocus(true);
    }
    constexpr float frameTimes[] = {1.0f / 144, 1.0f / 60, 1.0f / 30, 0.2f};
    const int frames = 1 + Below(6);
    game.Step(frames, frameTimes[Below(std::size(frameTimes))]);
}

void RandomPlayer::ReleaseAllKeys()
{
    // The set is emptied before the releases are sent; KeyUp only queues them, hence the step
    // afterwards.
    for (const KeyCode key : std::exchange(held, {}))
        KeyUp(key);
    game.Step();
}

void RandomPlayer::Toggle(KeyCode key)
{
    if (held.erase(key) > 0)
        return KeyUp(key);
    held.insert(key);
    KeyDown(key);
}

// Blind luck alone would hardly ever get to a machine or hit a button. These two try, and do not mind failing.

void RandomPlayer::VisitSomethingUsable()
{
    auto usables = FindObjectsOfType<Usable>();
    if (usables.empty() || Cursor::LockState() != CursorLockMode::Locked)
        return;
    const auto collider = usables[Below(usables.size())]->GetComponent<Collider>();
    if (!collider)
        return;
    const Vector3 target = collider->GetBounds().center;
    // A key still held, such as S, would pull against the walk.
    ReleaseAllKeys();
    try {
        std::ignore = WalkTo(target, 2, 4);
        LookAt(target);
    } catch (const std::runtime_error&) {
        // WalkTo holds W, and an exception may cut it short before the release.
        KeyUp(W);
    }
    Press(E);
}

void RandomPlayer::ClickSomeButton()
{
    const auto buttons = FindObjectsOfType<Button>();
    try {
        // The full path tells apart buttons that share a name.
        if (!buttons.empty())
            Click(buttons[Below(buttons.size())]->gameObject->Path());
    } catch (const std::runtime_error&) {
        game.Step();
    }
}

}  // namespace cw
