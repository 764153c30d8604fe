#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class FoodBar;
class Label;
class Sprite;
class TweenScale;

// The plate on the counter with the name of the food on offer.
class Foodstuff_bar : public Component {
public:
    int id = 0;  // the offered food's index in FoodBar::foods
    int pos = 0;
    Ref<Sprite> svg_rend;
    Ref<Label> text;
    Ref<FoodBar> ctrl;
    Ref<TweenScale> entry;  // the plate's pop onto the counter, replayed whenever it shows

    void Randomize();
    void Up();
    void Down();
    void Error();
    void Out();

    bool liked() const { return liked_; }

    void OnEnable() override;
    const MethodTable& Methods() const override;

private:
    bool liked_ = false;
};

}  // namespace bix
