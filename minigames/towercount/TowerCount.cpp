/*
 * Runs the rounds of a running-total game. Start draws the first total and schedules Next, which
 * draws a step and applies it to result at once, so CheckInput compares the typed text with the
 * total after the step. A right answer calls Next directly; a wrong one reveals the total and
 * calls Next after a wait. result, curr_num and was_resta carry the current step between these
 * calls.
 */
#include "minigames/towercount/TowerCount.h"

#include "game/gameplay/GameServices.h"
#include "minigames/keypads/sKeyPad.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Random.h"
#include "platform/render/Label.h"

namespace bix {

void TowerCount::Start() {
    GameServices::MusicTo(BG_sound);
    const float rows[][3] = {{2, 4, 0.05f}, {4, 4, 0.05f}, {5, 4, 0.05f}, {6, 4, 0.05f},
                             {5, 4, 0.05f}, {4, 4, 0.05f}, {4, 3, 0.03f}, {5, 3, 0.03f},
                             {5, 3, 0.03f}, {5, 3, 0.03f}, {5, 2, 0.02f}, {5, 2, 0.02f}};
    for (auto& r : rows) AddNivel(static_cast<int>(r[0]), r[1], r[2]);
    numbers_gotten_thus_far.clear();
    result = TowerCountRules::StartTotal(aciertos_totales);
    moon_ = std::to_string(result);
    if (moon_display) moon_display->set_text(moon_);
    ShowKeys(false);
    Invoke("CallTimeBar", 0.25f);
    // The start total stands alone, with the keys hidden, until this first step.
    Invoke("Next", 4.5f);
    Prefs::SetInt("j" + std::to_string(GameID), 1);
}

void TowerCount::ShowKeys(bool on) {
    for (auto& k : Keyboard)
        if (k) k->SetActive(on);
}

void TowerCount::Next() {
    ShowKeys(true);
    if (canvas) canvas->SetActive(false);
    esperando = false;
    curr_num = TowerCountRules::DrawStep(TowerCountRules::Bounds(nivel, ladder), numbers_gotten_thus_far);
    // Remembered after the draw, so a step is not compared with itself.
    TowerCountRules::Remember(numbers_gotten_thus_far, curr_num);
    if (TowerCountRules::Adds(curr_num, result, Random::Value())) {
        // With a total of 5 and a step of 3, result becomes 8 here, the bubble shows "+ 3" and the
        // expected answer is "8".
        result += curr_num;
        step_ = "+ " + std::to_string(curr_num);
        stepColor_ = greenstuff;
        Trigger("Plus");
        was_resta = false;
    } else {
        result -= curr_num;
        step_ = "- " + std::to_string(curr_num);
        stepColor_ = redstuff;
        Trigger("Less");
        was_resta = true;
    }
    if (display) {
        display->set_text(step_);
        display->color = stepColor_;
    }
    if (canvas) canvas->SetActive(true);
}

// Any name other than Plus or Less plays the error tween; the name is recorded even when the tween
// is not set.
void TowerCount::Trigger(const std::string& name) {
    trigger_ = name;
    Tweener* t = name == "Plus" ? templePlus.get() : name == "Less" ? templeLess.get() : templeError.get();
    if (t) t->Restart();
}

void TowerCount::MovePile(float backDy, float frontOffset) {
    if (!back_zanuis || !front_zanuis) return;
    // The front layer trails: it goes to where the back layer stood, offset, while the back one moves on.
    Vector3 back = back_zanuis->transform().localPosition;
    // With back at 0.12 and front at 0.08, MovePile(0.12, 0.07) sends back to 0.24 and front to
    // 0.19.
    Vector3 front = front_zanuis->transform().localPosition;
    Vector3 backTo{back.x, back.y + backDy, back.z};
    Vector3 frontTo{front.x, back.y + frontOffset, front.z};
    if (back_tween && front_tween) {
        back_tween->from = back;
        back_tween->to = backTo;
        back_tween->Restart();
        front_tween->from = front;
        front_tween->to = frontTo;
        front_tween->Restart();
    } else {
        back_zanuis->transform().localPosition = backTo;
        front_zanuis->transform().localPosition = frontTo;
    }
}

void TowerCount::CheckInput() {
    if (!input) return;
    const std::string typed = input->input;
    input->input.clear();
    // A right total typed while the true one shows after a mistake still counts and brings a step at
    // once; the step already due at the end of the wait comes all the same.
    if (typed.empty()) return;
    // The comparison is on text, so "08" does not match a total of 8.
    if (typed == std::to_string(result)) {
        float frontY = front_zanuis ? front_zanuis->transform().localPosition.y : 0;
        // The pile moves before Next, which overwrites was_resta with the new step's sign. Past
        // these limits the pile stays put, but the answer still counts.
        if (!was_resta && frontY <= 0.55f)
            MovePile(0.12f, 0.07f);
        else if (was_resta && frontY >= -1.5f)
            MovePile(-0.12f, -0.07f);
        GameServices::PlayClip(coin_sound);
        // Next runs before Acierto, so a change of nivel made there counts from the following
        // step.
        Next();
        Acierto();
    } else {
        Trigger("Error");
        GameServices::PlayEffect(7);
        moon_ = std::to_string(result);
        if (moon_display) moon_display->set_text(moon_);
        MovePile(-0.1f, -0.05f);
        // Pending calls go first, so a second mistake during the wait restarts it and does not
        // queue another Next.
        CancelInvoke();
        esperando = true;
        Invoke("Next", 3.5f);
        Invoke("Error", 0.19f);
    }
}

bool TowerCount::Acierto() {
    bool up = GameControllerClass::Acierto();
    if (up && nivel > 0) iniciar = true;
    return up;
}

void TowerCount::OnPause() {
    if (canvas) canvas->SetActive(false);
}

void TowerCount::OnUnpause() {
    if (canvas) canvas->SetActive(true);
}

const MethodTable& TowerCount::Methods() const {
    // Invoke and the confirm button reach methods by these names. CallTimeBar, which Start
    // invokes, is not listed, so it is left to the base table.
    static const MethodTable table = MethodTable::Of<TowerCount>(
        {
            {"Next", &TowerCount::Next},
            {"CheckInput", &TowerCount::CheckInput},
            {"Error", &TowerCount::Error},
        },
        &GameControllerClass::Methods());
    return table;
}

}  // namespace bix
