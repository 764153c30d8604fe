/*
 * Draws the running game's clock and score once per frame, flashes the bar's colour, and pauses by
 * stopping time. Start fixes the width per second; Update then moves the shown clock toward the
 * controller's and sizes the front bar from it. A flash sets a colour and leaves a delayed
 * ResetColor to bring back the one Start saved.
 */
#include "game/gameplay/TimeBar.h"

#include "core/startup/SceneNames.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameLoader.h"
#include "game/gameplay/TimeBarRules.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/render/Camera.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

void TimeBar::OnEnable() {
    _bar = Ref<TimeBar>(this);
}

void TimeBar::OnDestroy() {
    // Clears the shared reference only while it still names this bar, so a bar enabled later stays
    // registered.
    if (_bar.get() == this) _bar = {};
}

void TimeBar::Start() {
    time_move = timeRef;
    if (pause_ui) pause_ui->SetActive(false);
    if (FrontBar) def_color = FrontBar->color;
    // Width per second: a back bar 300 wide over 60 seconds gives 5, so 30 seconds left draw 150.
    // With timeRef at zero or below, gain stays 0.
    if (BackBar && timeRef > 0) gain = BackBar->size.x / timeRef;
}

void TimeBar::Update() {
    GameControllerClass* g = GameControllerClass::_game.get();
    if (!g) return;
    if (score_ui) score_ui->set_text(std::to_string(g->aciertos_totales));
    if (arcade) return;
    time = g->tiempoRestante;
    // The step is per frame, not per second: a sudden change of 3.9 seconds takes about ten frames
    // to catch up.
    time_move = Mathf::MoveTowards(time_move, time, TimeBarRules::kFollowPerFrame);
    // The front bar is as wide as the share of the clock left; the back bar is the whole clock.
    if (FrontBar) FrontBar->size.x = gain * time_move;
    if (time_ui) time_ui->set_text(g->nivel < 1 ? "--:--" : TimeBarRules::PlainClockText(time_move));
}

void TimeBar::PLUS_TIME() {
    // Drops the reset still pending from an earlier flash, which would cut this one short.
    CancelInvoke();
    if (FrontBar) FrontBar->color = green;
    Invoke("ResetColor", 0.65f);
}

void TimeBar::LESS_TIME() {
    CancelInvoke();
    if (FrontBar) FrontBar->color = red;
    Invoke("ResetColor", 0.65f);
}

void TimeBar::ResetColor() {
    if (FrontBar) FrontBar->color = def_color;
}

void TimeBar::PauseUnpause() {
    if (Camera* cam = Camera::main()) {
        Color c = cam->backgroundColor;
        c.a = 1;
        for (auto& l : colorize_text)
            if (l) l->color = c;
    }
    GameControllerClass* g = GameControllerClass::_game.get();
    if (paused_) {
        Time::set_timeScale(1);
        if (g) g->transform().localScale = prev_scale;
        if (pause_ui) pause_ui->SetActive(false);
        paused_ = false;
        return;
    }
    Time::set_timeScale(0);
    if (g) {
        // Saved before the zero scale hides the game, so resuming restores the size it had.
        prev_scale = g->transform().localScale;
        g->transform().localScale = Vector3::zero();
    }
    if (pause_ui) pause_ui->SetActive(true);
    paused_ = true;
}

void TimeBar::Retry() {
    Time::set_timeScale(1);
    // The loader has run already, so waking it loads nothing again.
    if (GameLoader::_gl) GameLoader::_gl->gameObject().SetActive(true);
}

void TimeBar::Exit() {
    Time::set_timeScale(1);
    Prefs::SetInt("MENU", 2);
    SceneManager::LoadScene(kTutorialMenuScene);
}

const MethodTable& TimeBar::Methods() const {
    static const MethodTable table = MethodTable::Of<TimeBar>({
        {"PauseUnpause", &TimeBar::PauseUnpause},
        {"Retry", &TimeBar::Retry},
        {"Exit", &TimeBar::Exit},
        {"PLUS_TIME", &TimeBar::PLUS_TIME},
        {"LESS_TIME", &TimeBar::LESS_TIME},
        {"ResetColor", &TimeBar::ResetColor},
    });
    return table;
}

}  // namespace bix
