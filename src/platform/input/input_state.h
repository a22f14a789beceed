#pragma once

#include "platform/input/input.h"

#include <bitset>

namespace cw {

/// What the keyboard and mouse are doing in one frame.
struct InputState {
    /// Keys by code. A number that is no key is never a member.
    class KeySet {
    public:
        bool Contains(KeyCode key) const;
        void Set(KeyCode key, bool member);
        bool Any() const { return keys.any(); }
        KeySet Without(const KeySet& other) const;
        KeySet Within(const KeySet& other) const;

    private:
        std::bitset<KeyCodeLimit> keys;
    };

    KeySet held;
    KeySet pressed;
    KeySet released;
    KeySet taken;  ///< Keys whose press, release included, belongs to whoever took it.
    Vector2 mousePosition;
    Vector2 mouseDelta;
    float scroll = 0;
    std::string text;
    Vector2 smoothedMove;

    /// Forgets everything that lasts for one frame.
    void BeginFrame();
    void SetKey(KeyCode key, bool down);
    void ReleaseAll();
    /// Swings the smoothed keyboard axes towards the raw ones.
    void Smooth(float seconds);
    float RawAxis(InputAxis axis) const;
};

}  // namespace cw
