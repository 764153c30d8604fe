/*
 * Turns a press into the plate's Up or Down, depending on the flag.
 */
#include "minigames/foodbar/FoodBar_button.h"

#include "minigames/foodbar/Foodstuff_bar.h"

namespace bix {

void FoodBar_button::OnPointerDown(const PointerEvent&) {
    if (!food) return;
    if (up)
        food->Up();
    else
        food->Down();
}

}  // namespace bix
