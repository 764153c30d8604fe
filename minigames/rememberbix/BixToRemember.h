#pragma once
#include <string>

namespace bix {

// One character of the cast: a name and a look.
struct BixToRemember {
    std::string av_name;
    int av_color_cuerpo = 0;    // body colour
    int av_color_mancha1 = -1;  // left patch colour, -1 none
    int av_color_mancha2 = -1;  // right patch colour, -1 none
    int av_pelo = -1;           // hair style (below 9) or hat, -1 none
    int av_cabeza = -1;         // head item, -1 none
    int av_face_expression = 0;
    bool operator==(const BixToRemember&) const = default;
};

}  // namespace bix
