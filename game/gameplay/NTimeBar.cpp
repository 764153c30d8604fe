#include "game/gameplay/NTimeBar.h"

#include <cmath>

#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/TimeBarRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "scenes/SceneNames.h"

namespace bix {

void NTimeBar::OnEnable() { _bar = Ref<NTimeBar>(this); }

void NTimeBar::Start() {
    time_move = timeRef;
    if (pause_ui) pause_ui->SetActive(false);
    gain = timeRef > 0 ? 1.0f / timeRef : 0;
    times_paused = 0;
    slidIn_ = false;
    fillColor_ = green;
    Invoke("Adjust_width", 0.1f);
}

void NTimeBar::Adjust_width() {}

void NTimeBar::SlideIn() { slidIn_ = true; }

void NTimeBar::SlideOut() { slidIn_ = false; }

void NTimeBar::Update() {
    if (Input::GetKeyDown(Key::Escape)) PauseUnpause();
    GameControllerClass* g = GameControllerClass::_game.get();
    if (!g) return;
    game_name = g->GameName;
    time = g->tiempoRestante;
    score_ = std::to_string(g->aciertos_totales);
    if (g->nivel >= 1) {
        prev_move = time_move;
        time_move = Mathf::MoveTowards(time_move, time, TimeBarRules::kFollowPerFrame);
        if (time_move <= 10.5f && std::floor(time_move) != std::floor(prev_move)) {
            LESS_TIME_COUNTDOWN();
            pulses_ += 1;
        }
        t = gain * time_move;
        fillScale_ = t;
        if (update_color) {
            RampColor r = TimeBarRules::Ramp(t, red, yellow, green, fillAlpha_);
            if (r.pure) fillAlpha_ = r.color.a;
            fillColor_ = r.color;
        }
        clock_ = TimeBarRules::ClockText(time_move);
        if (watch) watch->SetActive(true);
    } else {
        clock_ = "DEMO";
        if (watch) watch->SetActive(false);
    }
}

void NTimeBar::PLUS_TIME() {
    CancelInvoke();
    labelColor_ = green;
    fillColor_ = green;
    update_color = false;
    Invoke("ResetColor", 0.65f);
}

void NTimeBar::LESS_TIME() {
    CancelInvoke();
    labelColor_ = red;
    fillColor_ = red;
    update_color = false;
    Invoke("ResetColor", 0.65f);
}

void NTimeBar::LESS_TIME_COUNTDOWN() {
    CancelInvoke();
    labelColor_ = red;
    update_color = false;
    Invoke("ResetColor", 0.5f);
}

void NTimeBar::ResetColor() {
    labelColor_ = Color::white();
    update_color = true;
}

void NTimeBar::PauseUnpause() {
    GameControllerClass* g = GameControllerClass::_game.get();
    if (!g || !g->gameObject().activeInHierarchy()) return;
    if (Time::timeScale() == 0 && g->tiempoRestante > 0) {
        Time::set_timeScale(1);
        g->transform().set_position(prev_scale);
        if (g->BG) g->BG->transform().localPosition = Vector3::zero();
        if (pause_ui) pause_ui->SetActive(false);
        paused_ = false;
        g->OnUnpause();
        return;
    }
    if (g->nivel >= 1) {
        times_paused += 1;
        g->tiempoRestante -= TimeBarRules::PausePenalty(times_paused);
    }
    if (g->tiempoRestante <= 0) return;  // the clock ends the game on its next step instead
    g->OnPause();
    Time::set_timeScale(0);
    prev_scale = g->transform().position();
    g->transform().set_position({-100, 0, 0});
    if (g->BG) g->BG->transform().set_position(Vector3::zero());
    paused_ = true;
    if (pause_ui) pause_ui->SetActive(true);
    ShowMenuButtons();
}

void NTimeBar::ShowMenuButtons() {
    RetryMenu m = TimeBarRules::Menu(false, false, false, Prefs::GetInt("intentos", 1));
    disclaimer_ = m.disclaimer.value_or("");
    retryEnabled_ = m.enabled;
    for (auto* b : {&RetryButt, &TutoButt})
        if (*b) (*b)->SetActive(m.enabled);
    if (CensorButts) CensorButts->SetActive(m.cover);
}

void NTimeBar::Retry() {}

void NTimeBar::Tutorial() {}

void NTimeBar::Leave(int menu, int goTo, int scene) {
    Time::set_timeScale(1);
    Prefs::SetInt("MENU", menu);
    Prefs::SetInt("MenuGoTo", goTo);
    SceneManager::LoadScene(scene);
}

void NTimeBar::Exit() {
    Leave(2, SceneManager::activeIndex() == kEventGameScene ? 4 : 3, kMenuScene);
}

void NTimeBar::ExitHom() { Leave(2, 2, kMenuScene); }

void NTimeBar::GoShop() { Leave(0, 0, kMenuScene); }

void NTimeBar::GoLogros() { Leave(0, -1, kMenuScene); }

const MethodTable& NTimeBar::Methods() const {
    static const MethodTable table = MethodTable::Of<NTimeBar>({
        {"PauseUnpause", &NTimeBar::PauseUnpause},
        {"Retry", &NTimeBar::Retry},
        {"Tutorial", &NTimeBar::Tutorial},
        {"Exit", &NTimeBar::Exit},
        {"ExitHom", &NTimeBar::ExitHom},
        {"GoShop", &NTimeBar::GoShop},
        {"GoLogros", &NTimeBar::GoLogros},
        {"PLUS_TIME", &NTimeBar::PLUS_TIME},
        {"LESS_TIME", &NTimeBar::LESS_TIME},
        {"LESS_TIME_COUNTDOWN", &NTimeBar::LESS_TIME_COUNTDOWN},
        {"ResetColor", &NTimeBar::ResetColor},
        {"Adjust_width", &NTimeBar::Adjust_width},
    });
    return table;
}

}  // namespace bix
