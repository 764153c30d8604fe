#pragma once
#include <string>

namespace bix {

// One emotion of the game: its name and two looks of a sticker showing it. A sticker's emotion is the
// index of its record in the game's list.
struct EmotionStickers_emo {
    std::string name;
    std::string svg1, svg2;    // drawings under resources/
    std::string anim1, anim2;  // animation names, kept with the record
};

}  // namespace bix
