/*
 * A plain value type for colours, built from floats or hex text and read back as floats, bytes or
 * hex. Channels are stored as given; limits apply only on conversion to 8 bits.
 */
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

namespace bix {

// Colour in 0..1 floats; tints multiply.
struct Color {
    // Opaque white, which leaves another colour unchanged when multiplied.
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    // Exact float comparison, so colours that print the same hex can still differ.
    bool operator==(const Color&) const = default;
    static Color Lerp(const Color& x, const Color& y, float t);
    // "#RRGGBB" or "#RRGGBBAA"; returns fallback on anything else.
    static Color FromHex(std::string_view hex, Color fallback = Color(1, 1, 1, 1));
    std::string ToHex() const;
    uint8_t R8() const;
    uint8_t G8() const;
    uint8_t B8() const;
    uint8_t A8() const;
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace bix
