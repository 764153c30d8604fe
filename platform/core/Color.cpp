/*
 * Converts colours between floats and 8-bit or hex form, and blends them. ToHex goes through the
 * same rounding as the 8-bit getters, so the two agree.
 */
#include "platform/core/Color.h"

#include <algorithm>
#include <cstdio>

namespace bix {
namespace {
uint8_t To8(float v) {
    // Clamps first, then adds a half to round to nearest: 0.5 gives 128.
    return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}
}  // namespace

Color Color::Lerp(const Color& x, const Color& y, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

Color Color::FromHex(std::string_view hex, Color fallback) {
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    if (hex.size() != 6 && hex.size() != 8) return fallback;
    // Six digits leave alpha at 1, so the colour is opaque.
    float c[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < hex.size() / 2; ++i) {
        int hi = HexDigit(hex[2 * i]), lo = HexDigit(hex[2 * i + 1]);
        if (hi < 0 || lo < 0) return fallback;
        // "80" is 8 * 16 + 0 = 128, or about 0.502.
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], c[3]};
}

std::string Color::ToHex() const {
    // Room for '#', eight digits and the terminating zero.
    char buf[10];
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", R8(), G8(), B8(), A8());
    return buf;
}

uint8_t Color::R8() const {
    return To8(r);
}
uint8_t Color::G8() const {
    return To8(g);
}
uint8_t Color::B8() const {
    return To8(b);
}
uint8_t Color::A8() const {
    return To8(a);
}

}  // namespace bix
