/*
 * Runs the slides shown before a game. NEXT and PREV change current_slide, trigger the picture and
 * dot animators and start a fade-out; Update completes it by swapping the text at zero alpha and
 * fading back in. Each move also restarts one timer that calls NEXT, so the slides advance by
 * themselves. PLAY activates the game and destroys the whole intro.
 */
#include "game/catalogue/NTutorial.h"

#include "core/startup/SceneNames.h"
#include "game/gameplay/GameControllerClass.h"
#include "game/gameplay/GameLoader.h"
#include "game/gameplay/GameServices.h"
#include "game/gameplay/NTimeBar.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/input/Input.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"
#include "platform/text/Localization.h"

namespace bix {

namespace {
bool InEventScene() {
    return SceneManager::activeIndex() == kEventGameScene;
}
}  // namespace

std::string NTutorial::SlideTerm(int slide) const {
    // Slide 0 of game 12 gives "Juego/Tuto0_12"; without a loader the id is 0.
    int id = GameLoader::_gl ? GameLoader::_gl->tha_game : 0;
    return "Juego/Tuto" + std::to_string(slide) + "_" + std::to_string(id);
}

void NTutorial::OnEnable() {
    if (InEventScene()) {
        if (zanuisPack_2) {
            zanuisPack_2->set_path(zP_2);
            if (zanuisPack_5) zanuisPack_5->set_path(zP_5);
            for (Sprite* s : {gausianL.get(), gausianR.get()})
                if (s) s->color = colorGausian;
        }
    }
    if (Transform* p = transform().parent())
        if (auto* a = p->gameObject().GetComponent<Animator>()) Destroy(*a);
    if (InEventScene())
        GameServices::CameraColor(colorGausian.r, colorGausian.g, colorGausian.b, colorGausian.a);
    if (close_btn && SceneManager::activeIndex() <= kMenuScene) close_btn->SetActive(false);
}

void NTutorial::Start() {
    if (text) {
        // Keeps the label's own colour but with zero alpha, the starting point of the first fade.
        c = text->color;
        c.a = 0;
    }
    anim = Ref<Animator>(GetComponent<Animator>());
    CancelInvoke();
    Invoke("NEXT", Wait());
    if (text) {
        if (GameLoader::_gl) text->set_text(Localization::Get(SlideTerm(current_slide)));
        text->transform().localPosition = {0, text_y, 0};
        text->color = c;  // the first text fades in
    }
    stepping_ = true;
    fade_ = std::abs(fade_speed);
    // There are five dots at most; three slides show bullets 0 to 2.
    for (int i = 0; i < 5; ++i)
        if (bullets[i]) bullets[i]->SetActive(num_of_slides > i);
    if (bullet_anim) {
        // The row of dots is centred under the slide.
        Vector3& at = bullet_anim->transform().localPosition;
        // Four slides span three gaps, so the row moves left by one and a half times dot_spacing.
        at.x = static_cast<float>(num_of_slides - 1) * dot_spacing * -0.5f;
    }
    if (prev_btn) prev_btn->SetActive(false);
    if (next_btn) next_btn->SetActive(num_of_slides > 1);
    if (btnPlay_tween) {
        // Shrunk away, the button leaves the screen too, so nothing can tap it.
        playHidden_ = btnPlay_tween->onFinished.Subscribe(this, [](Tweener& t) {
            if (t.direction() == TweenDirection::Reverse) t.gameObject().SetActive(false);
        });
        // Puts the tween at its start, so the first ShowPlay(true) grows the button from there.
        btnPlay_tween->set_tweenFactor(0);
        btnPlay_tween->gameObject().SetActive(false);
    }
}

float NTutorial::Wait() const {
    // Without a list each slide waits 4 seconds; with one, slides past its end reuse the last
    // value. For {3, 5}, slide 0 waits 3 and all later ones 5.
    if (wait_times.empty()) return 4;
    size_t i = static_cast<size_t>(current_slide);
    return i < wait_times.size() ? wait_times[i] : wait_times.back();
}

void NTutorial::Trigger(const Ref<Animator>& a, const char* set, const char* reset) {
    if (!a) return;
    // A trigger stays set until a transition uses it, so a leftover opposite one could later move
    // the animation the wrong way.
    if (reset_other_trigger) a->ResetTrigger(reset);
    a->SetTrigger(set);
}

void NTutorial::NEXT() {
    bool moved = false;
    // On the last slide NEXT moves nothing, but it still shows the play button and restarts the
    // timer. With a single slide, this is how the button first appears.
    bool last = current_slide >= num_of_slides - 1;
    if (!last) {
        moved = true;
        current_slide += 1;
        stepping_ = true;
        fade_ = -std::abs(fade_speed);
        // The pictures move with the text, whether the move came from a button, a swipe or the wait.
        Trigger(anim, "NEXT", "PREV");
    }
    if (current_slide >= num_of_slides - 1) ShowPlay(true);
    // Without this, a tap would leave the earlier timer running and the new slide would be cut
    // short.
    CancelInvoke();
    Invoke("NEXT", Wait());
    // The current-page dot only moves with the page: past the last one it would walk onto a hidden dot.
    if (moved) Trigger(bullet_anim, "NEXT", "PREV");
    ShowButtons();
}

void NTutorial::PREV() {
    bool moved = false;
    if (current_slide > 0) {
        moved = true;
        current_slide -= 1;
        // Having stepped back, the player is no longer on the last slide, so the play button goes.
        ShowPlay(false);
        stepping_ = true;
        fade_ = -std::abs(fade_speed);
        Trigger(anim, "PREV", "NEXT");
    }
    CancelInvoke();
    Invoke("NEXT", Wait());
    if (moved) Trigger(bullet_anim, "PREV", "NEXT");
    ShowButtons();
}

void NTutorial::ShowPlay(bool on) {
    if (!btnPlay_tween) return;
    GameObject& button = btnPlay_tween->gameObject();
    if (on) {
        // The button was deactivated when it last shrank, so it has to be active again before the
        // tween grows it.
        button.SetActive(true);
        btnPlay_tween->PlayForward();
    } else if (button.activeSelf()) {
        // An inactive button is already hidden and needs no reverse run.
        btnPlay_tween->PlayReverse();
    }
}

void NTutorial::ShowButtons() {
    if (next_btn) next_btn->SetActive(current_slide < num_of_slides - 1);
    if (prev_btn) prev_btn->SetActive(current_slide > 0);
}

void NTutorial::NEXT_click() {
    Log("El current slide es " + std::to_string(current_slide) +
        " Y el nummero de slides -1 es: " + std::to_string(num_of_slides - 1));
    if (tNEXT) tNEXT->Restart();
    GameServices::PlayEffect(0);
    NEXT();
}

void NTutorial::PREV_click() {
    if (tPREV) tPREV->Restart();
    GameServices::PlayEffect(0);
    PREV();
}

void NTutorial::Update() {
    if (!stepping_ || !text) return;
    Color col = text->color;
    col.a += fade_ * Time::deltaTime();
    if (col.a <= 0) {
        // The text changes while invisible. It is looked up from current_slide at this moment, so
        // several quick moves during one fade-out show only the last slide reached.
        col.a = 0;
        text->set_text(Localization::Get(SlideTerm(current_slide)));
        fade_ = std::abs(fade_speed);
    } else if (col.a >= 1 && fade_ > 0) {
        // Only a rising fade ends here; with fade_ negative a fade-out is just starting and must
        // go on.
        col.a = 1;
        stepping_ = false;
    }
    text->color = col;
    // Swipes are read while a fade runs, as the buttons are.
    if (Input::swipeRight())
        PREV();
    else if (Input::swipeLeft())
        NEXT();
}

void NTutorial::PLAY() {
    // A second tap must not call GameHit or start the game again.
    if (only_play_once) return;
    only_play_once = true;
    // Runs whether or not a game controller exists; only the analytics below depend on one.
    std::string payment = GameServices::GameHit();
    if (GameControllerClass* g = GameControllerClass::_game.get()) {
        GameServices::Analytics("Juego", {{"Juego", g->GameName}, {"Event", "Tutorial_jugar"}});
        GameServices::Analytics("Partidas_gasto", {{"Gasto", payment}});
    }
    GameServices::PlayEffect(0);
    if (GameLoader::_gl && GameLoader::_gl->current_game) GameLoader::_gl->current_game->SetActive(true);
    // The whole intro goes: its root holds the canvas that holds the slides.
    Destroy(transform().root()->gameObject());
}

void NTutorial::Close() {
    GameServices::PlayEffect(0);
    if (NTimeBar::_bar) NTimeBar::_bar->Exit();
}

const MethodTable& NTutorial::Methods() const {
    static const MethodTable table = MethodTable::Of<NTutorial>({
        {"NEXT", &NTutorial::NEXT},
        {"PREV", &NTutorial::PREV},
        {"NEXT_click", &NTutorial::NEXT_click},
        {"PREV_click", &NTutorial::PREV_click},
        {"PLAY", &NTutorial::PLAY},
        {"Close", &NTutorial::Close},
    });
    return table;
}

}  // namespace bix
