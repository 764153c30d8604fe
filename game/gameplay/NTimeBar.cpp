/*
 * Copies the running game's clock and score onto the top bar every frame, and drives the pause
 * menu and the ways out of a game. Update reads GameControllerClass::_game into plain members, and
 * Present then writes those members to the widgets. Flashes take over the colours by clearing
 * update_color, and a delayed ResetColor hands them back. Pausing freezes play with a time scale
 * of 0, so each path that loads a scene puts the scale back to 1 first.
 */
#include "game/gameplay/NTimeBar.h"

#include <cmath>

#include "core/startup/SceneNames.h"
#include "core/ui/ScreenHooks.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameRules.h"
#include "game/gameplay/GameServices.h"
#include "game/gameplay/TimeBarRules.h"
#include "game/gameplay/pop_no_vidas.h"
#include "platform/anim/TweenPosition.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"
#include "platform/render/Screen.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Button.h"
#include "platform/ui/LocalizedLabel.h"

namespace bix {

namespace {
bool InEventScene() {
    return SceneManager::activeIndex() == kEventGameScene;
}
}  // namespace

// The hooks capture nothing and look up _bar when they run, so they act on the bar that was
// enabled last.
void NTimeBar::OnEnable() {
    _bar = Ref<NTimeBar>(this);
    // The top bar's shop and achievements shortcuts leave the game through the bar.
    auto& hooks = ScreenHooks::Get();
    hooks.barGoShop = [] {
        if (_bar) _bar->GoShop();
    };
    hooks.barGoLogros = [] {
        if (_bar) _bar->GoLogros();
    };
}

// Drops the shortcuts so that the top bar stops calling into a game that has ended.
void NTimeBar::OnDestroy() {
    auto& hooks = ScreenHooks::Get();
    hooks.barGoShop = nullptr;
    hooks.barGoLogros = nullptr;
}

// gain turns seconds into a fill fraction: with timeRef 60 it is 1/60, so 30 seconds left fill
// half the bar. A timeRef of 0 or less gives 0 instead of a division by zero.
void NTimeBar::Start() {
    time_move = timeRef;
    if (pause_ui) pause_ui->SetActive(false);
    gain = timeRef > 0 ? 1.0f / timeRef : 0;
    if (GameServices::HasProfile()) GameServices::PopupBlock() = 0;
    times_paused = 0;
    SlideOut();
    fillColor_ = green;
    Invoke("Adjust_width", 0.1f);
}

void NTimeBar::Adjust_width() {
    // The half-width of the screen in the bar's units: the bar spans the whole width on any screen.
    float w = Screen::height() > 0 ? static_cast<float>(Screen::width()) / Screen::uiScale() * 0.5f : 540.0f;
    // With a screen 1080 wide at a scale of 1, w is 540 and the bar is 1080 units wide, the same
    // as the fallback gives.
    const float width = std::trunc(2 * w);
    for (Sprite* s : {Fill.get(), BackFill.get()}) {
        if (!s) continue;
        // With the pivot on the left edge and that edge at -w, shrinking size.x empties the bar
        // towards the left.
        s->pivot = {0, 0.5f};
        s->transform().localPosition.x = -w;
        s->size.x = width;
    }
    // The score sits in its badge: the badge (the label's parent) is what moves.
    if (score_ui && score_ui->transform().parent()) {
        Transform* badge = score_ui->transform().parent();
        badge->localPosition = {191 - w, badge->localPosition.y, 0};
    }
    // The button stays 82 units in from the right edge: x is 458 when w is 540.
    if (pause_btn)
        pause_btn->transform().localPosition = {w - 52 - 30, pause_btn->transform().localPosition.y, 0};
    fullWidth_ = width;
}

void NTimeBar::SlideIn() {
    slidIn_ = true;
    if (slide) slide->PlayForward();
}

void NTimeBar::SlideOut() {
    slidIn_ = false;
    if (slide) slide->PlayReverse();
}

// Nothing is drawn while no game controller exists. A nivel below 1 is the demo, where the clock
// does not run on the bar.
void NTimeBar::Update() {
    if (Input::GetKeyDown(Key::Escape)) PauseUnpause();
    GameControllerClass* g = GameControllerClass::_game.get();
    if (!g) return;
    game_name = g->GameName;
    time = g->tiempoRestante;
    score_ = std::to_string(g->aciertos_totales);
    if (g->nivel >= 1) {
        prev_move = time_move;
        // The shown time chases the real one by a limited step per frame, so a bonus or a penalty
        // slides along the bar instead of jumping.
        time_move = Mathf::MoveTowards(time_move, time, TimeBarRules::kFollowPerFrame);
        // Fires when the shown time crosses a whole second: 10.01 to 9.99 pulses, while 11.01 to
        // 10.99 does not, being still above 10.5.
        if (time_move <= 10.5f && std::floor(time_move) != std::floor(prev_move)) {
            // Must be asked before Restart below, which would make the pulse count as playing.
            if (!label_pulse || !label_pulse->isPlaying()) LESS_TIME_COUNTDOWN();
            pulses_ += 1;
            if (label_pulse) label_pulse->Restart();
        }
        t = gain * time_move;
        fillScale_ = t;
        // A running flash owns the colours, so the ramp waits until ResetColor. fillAlpha_ goes
        // into each Ramp call and takes a new value only from a result marked pure.
        if (update_color) {
            RampColor r = TimeBarRules::Ramp(t, red, yellow, green, fillAlpha_);
            if (r.pure) fillAlpha_ = r.color.a;
            fillColor_ = r.color;
        }
        clock_ = TimeBarRules::ClockText(time_move);
        if (watch) watch->SetActive(true);
    } else {
        // The demo shows a full bar and leaves time_move alone, so the first real level starts
        // following from where it stood.
        clock_ = "DEMO";
        fillScale_ = 1;
        if (watch) watch->SetActive(false);
    }
    Present();
}

// Widgets that are not set are skipped, while the members behind the accessors hold their values
// either way.
void NTimeBar::Present() {
    if (time_ui) {
        time_ui->set_text(clock_);
        time_ui->color = labelColor_;
    }
    if (score_ui) score_ui->set_text(score_);
    if (Fill) {
        Fill->color = fillColor_;
        // Never narrower than its own height, so the rounded ends keep their shape.
        float w = fullWidth_ > 0 ? fullWidth_ : Fill->size.x;
        Fill->size.x = std::max(fill_height, w * Mathf::Clamp01(fillScale_));
        // An empty bar would still show a stub as wide as fill_height, so it is made transparent
        // instead.
        Fill->set_alpha(fillScale_ <= 0 ? 0 : fillColor_.a);
    }
}

void NTimeBar::PLUS_TIME() {
    // A ResetColor still pending from an earlier flash would end this one too soon.
    CancelInvoke();
    if (fill_flash) fill_flash->Restart();
    labelColor_ = green;
    fillColor_ = green;
    update_color = false;
    Invoke("ResetColor", 0.65f);
}

void NTimeBar::LESS_TIME() {
    CancelInvoke();
    if (fill_flash) fill_flash->Restart();
    labelColor_ = red;
    fillColor_ = red;
    update_color = false;
    Invoke("ResetColor", 0.65f);
}

// Reddens only the label. With the ramp held, the fill keeps its last colour for the half second.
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

// One toggle for both directions: a time scale of 0 with time left on the clock means the game is
// paused, so it resumes. A missing or inactive controller ignores the press.
void NTimeBar::PauseUnpause() {
    GameControllerClass* g = GameControllerClass::_game.get();
    if (!g || !g->gameObject().activeInHierarchy()) return;
    GameServices::PlayEffect(1);
    if (Time::timeScale() == 0 && g->tiempoRestante > 0) {
        Time::set_timeScale(1);
        // prev_scale holds the controller's position from before the pause, not a scale.
        g->transform().set_position(prev_scale);
        if (g->BG) g->BG->transform().localPosition = Vector3::zero();
        if (pause_ui) pause_ui->SetActive(false);
        paused_ = false;
        g->OnUnpause();
        GameServices::SetMusic(pitch_cache, 1);
        return;
    }
    // The pitch has to be read before the music is slowed, since resuming restores this value.
    pitch_cache = GameServices::MusicPitch();
    GameServices::SetMusic(0.75f, 0.5f);
    if (g->nivel >= 1) {
        // Counted before the penalty is worked out, so the first pause asks for the penalty of 1.
        // Demo pauses cost nothing and are not counted.
        times_paused += 1;
        g->tiempoRestante -= TimeBarRules::PausePenalty(times_paused);
    }
    GameServices::Analytics("Pausar", {{"Cantidad", std::to_string(times_paused)}});
    if (g->tiempoRestante <= 0) return;  // the clock ends the game on its next step instead
    g->OnPause();
    Time::set_timeScale(0);
    // Saved before the game is moved out of view, or resuming would bring it back to x -100.
    prev_scale = g->transform().position();
    g->transform().set_position({-100, 0, 0});
    // The background stays on screen behind the pause menu.
    if (g->BG) g->BG->transform().set_position(Vector3::zero());
    if (pause_ui) {
        if (Prefs::GetInt("gameID") == 9) pause_ui->transform().localPosition.y = -430;
        pause_ui->SetActive(true);
    }
    if (pause_pop) pause_pop->Restart();
    paused_ = true;
    ShowMenuButtons();
}

// TimeBarRules::Menu decides from the profile, shield, lives and stored tries whether Retry and
// Tutorial are offered and whether the cover is shown.
void NTimeBar::ShowMenuButtons() {
    RetryMenu m = TimeBarRules::Menu(GameServices::HasProfile(), GameServices::ShieldLeft(),
                                     GameServices::Lives() >= 1, Prefs::GetInt("intentos", 1));
    disclaimer_ = m.disclaimer.value_or("");
    retryEnabled_ = m.enabled;
    if (RetryDisclaimer) {
        RetryDisclaimer->gameObject().SetActive(m.disclaimer.has_value());
        if (m.disclaimer) RetryDisclaimer->set_term(*m.disclaimer);
    }
    for (auto* b : {&RetryButt, &TutoButt}) {
        if (!*b) continue;
        if (auto* button = (*b)->GetComponent<Button>()) button->set_isEnabled(m.enabled);
        (*b)->SetActive(m.enabled);
    }
    if (CensorButts) CensorButts->SetActive(m.cover);
    // Runs after the normal rules and overrides them: the tutorial hides the exit button as well
    // and always shows the cover.
    if (GameServices::Tutorial()) {
        for (auto* b : {&RetryButt, &TutoButt, &OutButt})
            if (*b) {
                if (auto* button = (*b)->GetComponent<Button>()) button->set_isEnabled(false);
                (*b)->SetActive(false);
            }
        if (CensorButts) CensorButts->SetActive(true);
    }
}

// GameHit names what paid for the new attempt, and TimeBarRules::Retry turns that name into the
// steps to take. The payment is reported whether or not the scene reloads.
void NTimeBar::Retry() {
    if (GameServices::PopupBlock() > 0) return;
    std::string payment = GameServices::GameHit();
    if (payment.empty()) payment = "Bloqueo";  // no profile: nothing to pay with
    RetryOutcome o = TimeBarRules::Retry(payment, InEventScene());
    if (o.lowerIntentos) Prefs::SetInt("intentos", Prefs::GetInt("intentos") - 1);
    if (o.reload) {
        Time::set_timeScale(1);
        GameServices::TopBarOut(false);
        Prefs::SetInt("REPLAY", 1);
        SceneManager::LoadScene(SceneManager::activeIndex());
        GameServices::Analytics("Juego", {{"Juego", game_name}, {"Event", "Juego_reintentar"}});
    } else {
        if (o.noLivesPopup && novidas_pop) novidas_pop->GamePop();
        if (o.shake) GameServices::ShakeFor(0.25f);
    }
    GameServices::Analytics("Partidas_gasto", {{"Gasto", payment}});
}

// Takes the id from the running game, or from the stored launch choice without one. Id 3 raises
// "game3_plays", and "gameID" is stored before the load. It loads kGameScene even from the event
// scene.
void NTimeBar::Tutorial() {
    if (!GameServices::CanPlay()) return;
    GameControllerClass* g = GameControllerClass::_game.get();
    int id = g ? g->GameID : GameRules::LaunchGameId(Prefs::GetInt("gameID"));
    Log("Heyooo");
    std::string plays = "game" + std::to_string(id) + "_plays";
    Prefs::SetInt(plays, Prefs::GetInt(plays) + 1);
    Prefs::SetInt("gameID", id);
    Time::set_timeScale(1);
    SceneManager::LoadScene(kGameScene);
    GameServices::Analytics("Juego", {{"Juego", game_name}, {"Event", "Tutorial_reintentar"}});
}

// The destination is handed over through Prefs, so both values are written before the scene
// changes.
void NTimeBar::Leave(int menu, int goTo, int scene) {
    Time::set_timeScale(1);
    Prefs::SetInt("MENU", menu);
    Prefs::SetInt("MenuGoTo", goTo);
    SceneManager::LoadScene(scene);
}

// The event scene returns to page 4 and other games to page 3; during the tutorial the tutorial's
// own menu scene is loaded.
void NTimeBar::Exit() {
    Leave(2, InEventScene() ? 4 : 3, GameServices::Tutorial() ? kTutorialMenuScene : kMenuScene);
}

void NTimeBar::ExitHom() {
    Leave(2, 2, kMenuScene);
}

void NTimeBar::GoShop() {
    Leave(0, 0, kMenuScene);
}

void NTimeBar::GoLogros() {
    Leave(0, -1, kMenuScene);
}

// Invoke finds "ResetColor" and "Adjust_width" by these names, so a rename has to change both the
// entry and the string.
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
