/*
 * Turns the player's level and experience into one card's figures, bar and reached mark each time
 * the card is enabled. Describe decides the outcome from plain numbers without touching the scene.
 * OnEnable reads the profile, applies that outcome to whichever widgets are wired and starts the
 * tweens, and OnDisable rewinds the icon for the next enable.
 */
#include "core/ui/LevelCard.h"

#include <algorithm>
#include <cmath>

#include "core/profile/Bix.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/ui/Terms.h"

namespace bix {

namespace {
const char* kSlash = "<color=#33BBFF>/<color=#FFFFFF>";
}

// With L = 4, cards 1 to 4 are Reached, card 5 is Current and card 6 onwards is Later.
LevelCard::View LevelCard::Describe(int lvl, int necesarios, int L, int U, int N) {
    View v;
    if (lvl <= L) {
        v.kind = Kind::Reached;
        v.figures = std::to_string(necesarios) + kSlash + std::to_string(necesarios);
    } else if (lvl == L + 1) {
        v.kind = Kind::Current;
        v.figures = std::to_string(U) + kSlash + std::to_string(necesarios);
        // U = 30 of N = 40 gives 0.75 * 2.1 = 1.575, and the cap holds the bar at 2.1 when U
        // exceeds N. N == 0 is split off to avoid dividing by zero: with some experience the bar
        // is full, with none it stays unset.
        if (N != 0 || U != 0) {
            const float x = N == 0 ? kFullBar : static_cast<float>(U) / static_cast<float>(N) * kFullBar;
            v.bar = std::min(x, kFullBar);
        }
    } else {
        v.kind = Kind::Later;
        v.figures = " 0 " + std::string(kSlash) + std::to_string(necesarios);
    }
    return v;
}

void LevelCard::OnEnable() {
    const Bix* bix = Bix::_bix.get();
    const int L = bix ? bix->level : 0;
    const int U = bix ? bix->used_exp : 0;
    const int N = bix ? bix->lvl_up_exp : 0;
    const View v = Describe(lvl, necesarios, L, U, N);
    if (GameObject* c = conseguido.get()) c->SetActive(v.kind == Kind::Reached);
    if (Label* t = txt_barrita.get()) t->set_text(v.figures);
    if (Label* t = txt_Nivel.get()) t->set_text(std::to_string(lvl));
    if (Label* t = txt_name.get()) t->set_text(Terms::Get("PopUps/xp_pop_name_" + std::to_string(lvl)));
    if (Label* t = txt_desc.get()) t->set_text(Terms::Get("PopUps/xp_pop_desc_" + std::to_string(lvl)));
    if (TweenScale* ico = twn_icoExp.get()) ico->PlayForward();
    TweenScale* bar = twn_barrita.get();
    if (!bar) return;
    const Vector3 now = bar->value();
    if (v.kind == Kind::Current) {
        if (v.bar) {
            // Growth starts from the scale the bar has now, and only x changes towards the target.
            bar->from = now;
            bar->to = Vector3(*v.bar, now.y, 1);
        } else {
            // Both ends are zero, so playing the tween holds the bar at nothing.
            bar->from = bar->to = Vector3::zero();
        }
        bar->ResetToBeginning();
        bar->PlayForward();
    } else if (v.kind == Kind::Later) {
        // Later cards are set directly, with no tween; Reached cards leave the bar untouched.
        bar->set_value(Vector3(0, now.y, 0));
    }
}

void LevelCard::OnDisable() {
    if (TweenScale* ico = twn_icoExp.get()) ico->ResetToBeginning();
    gameObject().SetActive(false);
}

}  // namespace bix
