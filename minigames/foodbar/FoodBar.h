#pragma once
#include <string>
#include <vector>

#include "game/gameplay/GameControllerClass.h"
#include "minigames/foodbar/AnimalCustomer.h"
#include "minigames/foodbar/FoodBarRules.h"
#include "platform/core/Color.h"

namespace bix {

class Animator;
class Foodstuff_bar;
class GameObject;
class Label;
class Sprite;
class Transform;
class TweenScale;

// The animal food counter: an animal comes, a plate names a food, and the player feeds it or throws it
// away before the animal's patience runs out. The game draws its own clock and time bar.
class FoodBar : public GameControllerClass {
public:
    static inline Ref<FoodBar> _GameController;

    float patience_time = 10;
    std::vector<std::string> foods;  // terms under "Juego/"
    Ref<Foodstuff_bar> food_plate;
    std::vector<AnimalCustomer> customer;
    AnimalCustomer current_customer;

    Ref<GameObject> animal;
    Ref<Label> animal_label;
    Ref<Sprite> animal_svg_rend, animal_svg_portrait, animal_svg_bg;

    Ref<GameObject> patience_bar;
    float patience_timer = 10;
    float patience_pos0 = -0.47f;
    float patience_pos100 = 0;
    bool freeze_patience = false;

    Ref<Label> likes, time;
    Ref<GameObject> timebar;   // the time bar's fill
    Ref<Sprite> timebar_fill;  // the drawing the bar's colour goes to
    Ref<TweenScale> timeheart;
    bool time_update_color = true;
    float timebar_pos0 = -0.3594f;

    int hits_combo = 0, errors_combo = 0;
    float fastness = 0;
    Ref<Animator> anim, like_anim, dislike_anim;
    int previous_animal = -1;
    float minutes = 0, seconds = 0, percentage = 0;
    // Until the in-game bar lends its colours, the same defaults as the bar's.
    Color c{0.32f, 0.81f, 0.40f, 1}, green{0.32f, 0.81f, 0.40f, 1}, yellow{1.0f, 0.83f, 0.23f, 1},
        red{0.98f, 0.32f, 0.32f, 1};
    bool color_init = false;

    void LevelSet();
    void unfreeze();
    void FoodEat(int id);
    void FoodDiscard(int id);

    // What the counter shows, for the views and tests.
    const Color& barColor() const { return c; }
    std::string FoodTerm(int id) const;

    void Start() override;
    void Update() override;
    const MethodTable& Methods() const override;

private:
    void Decide(bool fed);
    void Flash(const Color& to);
    void Trigger(Animator* a, const char* name);
};

}  // namespace bix
