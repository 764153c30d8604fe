/*
 * Holds the food on offer and links the buttons to the counter. Randomize picks a food for the
 * current animal and remembers whether it is liked; Up and Down then pass its id to the
 * controller, which reads liked() to judge the choice.
 */
#include "minigames/foodbar/Foodstuff_bar.h"

#include "minigames/foodbar/FoodBar.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"
#include "platform/text/UnicodeText.h"

namespace bix {

void Foodstuff_bar::OnEnable() {
    if (!svg_rend)
        if (auto* s = gameObject().GetComponent<Sprite>()) svg_rend = Ref<Sprite>(*s);
    // Replays the pop-in each time the plate is switched on.
    if (entry) entry->Restart();
}

void Foodstuff_bar::Randomize() {
    if (!ctrl) return;
    FoodBar& g = *ctrl;
    // The streak lives in the controller, so it carries over from one animal to the next.
    FoodStreak streak{g.hits_combo, g.errors_combo};
    int chosen = FoodBarRules::ChooseFood(Random::Range(0, 2), streak, g.current_customer.food_like,
                                          static_cast<int>(g.foods.size()), liked_);
    g.hits_combo = streak.hits_combo;
    g.errors_combo = streak.errors_combo;
    // With no food to offer, the old id and text stay, while liked_ is already false.
    if (chosen < 0) return;
    id = chosen;
    if (text) text->set_text("# " + UnicodeText::ToUpper(Localization::Get(g.FoodTerm(id))));
}

void Foodstuff_bar::Up() {
    if (ctrl) ctrl->FoodEat(id);
}

void Foodstuff_bar::Down() {
    if (ctrl) ctrl->FoodDiscard(id);
}

void Foodstuff_bar::Error() {
    if (ctrl) ctrl->Error();
}

void Foodstuff_bar::Out() {
    gameObject().SetActive(false);
}

const MethodTable& Foodstuff_bar::Methods() const {
    static const MethodTable table = MethodTable::Of<Foodstuff_bar>({
        {"Randomize", &Foodstuff_bar::Randomize},
        {"Up", &Foodstuff_bar::Up},
        {"Down", &Foodstuff_bar::Down},
        {"Error", &Foodstuff_bar::Error},
        {"Out", &Foodstuff_bar::Out},
    });
    return table;
}

}  // namespace bix
