#pragma once

namespace bix {

// The look record the game backend stores: no clothing and no accessory.
struct Avatar {
    int color_cuerpo = 0;
    int color_mancha1 = 0;
    int color_mancha2 = 0;
    int pelo = 0;
    int cara = 0;
    int disfraz = 0;
    int isla = 0;

    bool operator==(const Avatar&) const = default;
};

}  // namespace bix
