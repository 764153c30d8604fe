#pragma once

namespace bix {

// The look record the game backend stores: the AvatarLook without clothing and accessory, which
// the backend never keeps.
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
