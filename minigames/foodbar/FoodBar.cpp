/*
 * Runs the counter as a loop of timed steps. LevelSet brings an animal and a food, unfreeze opens
 * the buttons, and a decision or an empty patience timer freezes play and schedules the next
 * LevelSet. The flag freeze_patience ties these together: while it is set, taps are ignored and
 * patience stands still. Update redraws the bars and the clock from the time left, and
 * time_update_color lets a result's colour stay on the time bar until the next animal.
 */
#include "minigames/foodbar/FoodBar.h"

#include <algorithm>
#include <cmath>

#include "game/gameplay/GameServices.h"
#include "game/gameplay/NTimeBar.h"
#include "minigames/foodbar/Foodstuff_bar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
// Together the two delays keep the buttons closed for about 1.15 s after a decision.
constexpr float kNext = 0.65f;     // from a decision to the next animal
constexpr float kUnfreeze = 0.5f;  // from an animal's arrival to the buttons
}  // namespace

void FoodBar::Start() {
    Prefs::SetInt("j" + std::to_string(GameID), 1);
    // One row, rewritten for every animal.
    AddNivel(1, 1.9f, -3.5f);
    _GameController = Ref<FoodBar>(this);
    patience_time = 10;
    patience_timer = 10;
    time_update_color = true;
    freeze_patience = true;  // the buttons wait for the first animal like for every other
    GameServices::MusicTo(BG_sound);
    if (!customer.empty()) current_customer = customer.front();
    Invoke("LevelSet", 0.4f);
}

void FoodBar::Trigger(Animator* a, const char* name) {
    if (a) a->SetTrigger(name);
}

// An index outside the list, such as -1, gives an empty term.
std::string FoodBar::FoodTerm(int id) const {
    if (id < 0 || id >= static_cast<int>(foods.size())) return "";
    return "Juego/" + foods[id];
}

// Invoked by name, first from Start and then after each result. It reads nivel again every time,
// so a level change takes effect with the next animal.
void FoodBar::LevelSet() {
    Trigger(anim.get(), "INTRO");
    Trigger(like_anim.get(), "OFF");
    Trigger(dislike_anim.get(), "OFF");
    patience_time = FoodBarRules::PatienceTime(nivel);
    if (!L_Niveles.empty()) {
        // Row 0 is the one added in Start.
        L_Niveles[0].tiempoAcierto = FoodBarRules::SecondsPerHit(nivel);
        L_Niveles[0].tiempoError = FoodBarRules::SecondsPerError(nivel);
    }
    // Without customers this gives -1, and the current animal stays.
    int next = FoodBarRules::NextAnimal(static_cast<int>(customer.size()), previous_animal);
    if (next >= 0) {
        previous_animal = next;
        current_customer = customer[next];
    }
    patience_timer = patience_time;

    if (animal_label) animal_label->set_text(Localization::Get("Juego/" + current_customer.name));
    if (animal_svg_rend) animal_svg_rend->set_path(current_customer.svg_animal);
    if (animal_svg_portrait) animal_svg_portrait->set_path(current_customer.svg_portrait);
    if (animal_svg_bg) animal_svg_bg->color = current_customer.BG_color;

    if (food_plate) {
        food_plate->Randomize();
        // Switching the plate off and on runs its OnEnable, which replays the pop-in. Randomize
        // comes first so that the new food is already written.
        food_plate->gameObject().SetActive(false);
        food_plate->gameObject().SetActive(true);
    }
    // Must come before the Invoke below, or it would cancel that call too.
    CancelInvoke();
    Invoke("unfreeze", kUnfreeze);
    // Lets the time bar go back from the flash to its normal colour.
    time_update_color = true;
}

void FoodBar::unfreeze() {
    freeze_patience = false;
    for (Animator* a : {like_anim.get(), dislike_anim.get()}) {
        if (!a) continue;
        // An OFF still pending from LevelSet could otherwise switch the button off again after ON.
        a->ResetTrigger("OFF");
        a->SetTrigger("ON");
    }
}

void FoodBar::FoodEat(int id) {
    (void)id;
    // The id is not needed, as Decide asks the plate whether its food is liked.
    Decide(true);
}

void FoodBar::FoodDiscard(int id) {
    (void)id;
    Decide(false);
}

void FoodBar::Flash(const Color& to) {
    c = to;
    if (timebar_fill) timebar_fill->color = c;
    // Without this, Update would paint over the flash in the next frame.
    time_update_color = false;
}

void FoodBar::Decide(bool fed) {
    if (freeze_patience) return;
    // Set before anything else, so a second tap cannot count for the same animal.
    freeze_patience = true;
    Trigger(fed ? like_anim.get() : dislike_anim.get(), "BOOP");
    Trigger(fed ? dislike_anim.get() : like_anim.get(), "OFF");
    // Without a plate the food counts as disliked, so discarding is right.
    bool liked = food_plate && food_plate->liked();
    if (FoodBarRules::Right(liked, fed)) {
        Acierto();
        if (timeheart) timeheart->Restart();
        Flash(green);
        GameServices::PlayEffect(6);
        Trigger(anim.get(), "ACIERTO");
    } else {
        Error();
        Flash(red);
        Trigger(anim.get(), "ERROR");
        GameServices::PlayEffect(7);
    }
    Invoke("LevelSet", kNext);
}

void FoodBar::Update() {
    if (!freeze_patience) {
        patience_timer -= Time::deltaTime();
        if (patience_timer > 0) {
            // Stays above 0 and at most 1, since LevelSet starts the timer at patience_time.
            float f = patience_timer / patience_time;
            if (patience_bar) {
                Transform& t = patience_bar->transform();
                t.localScale = {1.3f * f, 0.01673f, 0};
                // Moves the centre as the width shrinks, so the left end stays put: at half
                // patience the scale is 0.65 and x is -0.235.
                t.localPosition.x = patience_pos0 + std::fabs(patience_pos100 - patience_pos0) * f;
            }
        } else {
            if (food_plate)
                food_plate->Error();
            else
                Error();
            Trigger(anim.get(), "ERROR");
            GameServices::PlayEffect(7);
            Trigger(like_anim.get(), "OFF");
            Trigger(dislike_anim.get(), "OFF");
            Flash(red);
            // Makes the timeout count once; otherwise the next frame would report another error.
            freeze_patience = true;
            patience_timer = patience_time;
            Invoke("LevelSet", kNext);
        }
    }
    if (likes) likes->set_text(std::to_string(aciertos_totales) + " likes");

    float s = std::ceil(tiempoRestante);
    // Rounds up before splitting, so 59.2 s left gives 1 minute and 0 seconds.
    minutes = s >= 60 ? std::floor(s / 60) : 0;
    seconds = s - 60 * minutes;
    if (time) time->set_text(FoodBarRules::ClockText(tiempoRestante));

    percentage = tiempoRestante / 60;
    // Past a full minute, or below zero on the last frame, the bar stays inside its frame.
    float p = std::clamp(percentage, 0.0f, 1.0f);
    if (timebar) {
        timebar->transform().localScale = {p, 1, 0};
        timebar->transform().localPosition.x = timebar_pos0 + std::fabs(timebar_pos0) * p;
    }

    if (time_update_color) {
        // Borrows the bar's colours once, when it exists. Until then the drawing keeps its colour,
        // apart from flashes.
        if (!color_init) {
            if (NTimeBar::_bar) {
                green = NTimeBar::_bar->green;
                yellow = NTimeBar::_bar->yellow;
                red = NTimeBar::_bar->red;
                color_init = true;
            }
            // The early return would otherwise skip the clock for this frame.
            ClockStep();
            return;
        }
        c = FoodBarRules::BarColor(percentage, c, green, yellow, red);
        if (timebar_fill) timebar_fill->color = c;
    }
    ClockStep();
}

const MethodTable& FoodBar::Methods() const {
    // Names used with Invoke in this class must be listed here, spelled the same.
    static const MethodTable table = MethodTable::Of<FoodBar>(
        {
            {"LevelSet", &FoodBar::LevelSet},
            {"unfreeze", &FoodBar::unfreeze},
            {"FoodEat", &FoodBar::FoodEat},
            {"FoodDiscard", &FoodBar::FoodDiscard},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
