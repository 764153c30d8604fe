#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Foodstuff_bar;

// The feed (up) and discard buttons under the plate.
class FoodBar_button : public Component {
public:
    Ref<Foodstuff_bar> food;
    bool up = true;

    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
