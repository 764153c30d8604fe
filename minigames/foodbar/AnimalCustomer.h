#pragma once
#include <string>
#include <vector>

#include "platform/core/Color.h"

namespace bix {

// One animal at the counter, as the game's data file sets it.
struct AnimalCustomer {
    std::string name;  // a term under "Juego/"
    std::string svg_animal;
    std::string svg_portrait;
    Color BG_color = Color::white();
    std::vector<int> food_like;  // indices into FoodBar::foods
};

}  // namespace bix
