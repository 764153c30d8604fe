/*
 * Plays the count-in as a coroutine started on enable, zooming the number a step larger for "2",
 * "1" and "10". After four seconds of waits it hides the group and calls Init on the game, which
 * draws the first board.
 */
#include "minigames/numbers/CuentaIntro.h"

#include "game/gameplay/GameServices.h"
#include "minigames/numbers/NumerosFormas.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/fx/ParticleEmitter.h"
#include "platform/render/Label.h"

namespace bix {

void CuentaIntro::OnEnable() {
    if (txt_num) txt_num->transform().localScale = {0.15f, 0.15f, 0};
    StartCoroutine(Count());
}

void CuentaIntro::Zoom(float to, const char* text) {
    if (twn_scale && txt_num) {
        // Starting from the current scale makes each zoom continue the last one: 0.15 to 0.3, then
        // on to 0.45 and 0.6.
        twn_scale->from = txt_num->transform().localScale;
        twn_scale->to = {to, to, 0};
        twn_scale->Restart();
    }
    GameServices::PlayClip(A_Zoom);
    if (txt_num) txt_num->set_text(text);
}

Routine CuentaIntro::Count() {
    if (bubbles) bubbles->emitBox = {0.2f, 0.2f};
    Zoom(0.3f, "2");
    co_await WaitForSeconds(1);
    Zoom(0.45f, "1");
    co_await WaitForSeconds(1);
    Zoom(0.6f, "10");
    if (txt_suma) txt_suma->SetActive(true);
    co_await WaitForSeconds(2);
    if (txt_num) txt_num->transform().localScale = {0.6f, 0.6f, 0};
    if (txt_suma && txt_suma->transform().parent())
        txt_suma->transform().parent()->gameObject().SetActive(false);
    if (txt_num) txt_num->set_text("25");
    if (bubbles) bubbles->emitBox = {0.5f, 0.5f};
    if (_Controller) _Controller->Init();
}

}  // namespace bix
