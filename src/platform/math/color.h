/*
 * A colour value with arithmetic on its four channels, which Lerp combines into a clamped blend.
 */
#pragma once

#include "platform/math/mathf.h"

namespace cw {

/// An sRGB colour with channels in 0..1 (more for a glow). Opaque black by default.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    // Only declared here, because Color is still incomplete inside its own body; the values follow
    // the struct.
    static const Color White, Black, Grey, Red, Green, Blue, Yellow, Cyan, Clear;

    static constexpr Color Lerp(Color from, Color to, float t) { return from + (to - from) * Mathf::Clamp01(t); }
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    // Alpha takes part in the operators and nothing is clamped: two opaque colours add up to an
    // alpha of 2.
    constexpr Color operator+(Color c) const { return {r + c.r, g + c.g, b + c.b, a + c.a}; }
    constexpr Color operator-(Color c) const { return {r - c.r, g - c.g, b - c.b, a - c.a}; }
    constexpr Color operator*(Color c) const { return {r * c.r, g * c.g, b * c.b, a * c.a}; }
    constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
    constexpr bool operator==(const Color&) const = default;
};

// Where three values are given, alpha keeps its default of 1.
inline constexpr Color Color::White{1, 1, 1}, Color::Black{0, 0, 0}, Color::Grey{0.5f, 0.5f, 0.5f}, Color::Red{1, 0, 0},
    Color::Green{0, 1, 0}, Color::Blue{0, 0, 1}, Color::Yellow{1, 0.92f, 0.016f}, Color::Cyan{0, 1, 1},
    Color::Clear{0, 0, 0, 0};

}  // namespace cw
