/*
 * Shows a token's drawn values and passes a tap on it to the game. Set reads valores and the
 * controller's colour list, so both must be filled in before it runs.
 */
#include "minigames/numbers/Respuesta.h"

#include "minigames/numbers/NumerosFormas.h"
#include "platform/anim/Animator.h"
#include "platform/anim/TweenScale.h"
#include "platform/core/GameObject.h"
#include "platform/core/World.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

void Respuesta::Set() {
    if (txt_numero) txt_numero->set_text(std::to_string(valores.numero));
    if (forma && _Controller && valores.indexColor >= 0 &&
        valores.indexColor < static_cast<int>(_Controller->L_Colores.size()))
        forma->color = _Controller->L_Colores[static_cast<size_t>(valores.indexColor)];
    // This is a reference, so the nudge moves the token itself: exactly 2 becomes 1.9, -2 becomes
    // -1.9, and other positions stay.
    Vector3& p = transform().localPosition;
    if (p.x == -2) p.x = -1.9f;
    if (p.x == 2) p.x = 1.9f;
}

void Respuesta::OnPointerDown(const PointerEvent&) {
    if (!_Controller) return;
    // The entrance ends at a tap, so the selection's animation owns the token from now on.
    if (auto* pop = gameObject().GetComponent<TweenScale>()) World::Get().Destroy(*pop);
    if (auto* a = gameObject().GetComponent<Animator>()) a->set_enabled(true);
    _Controller->EscogerObjeto(gameObject(), valores);
}

}  // namespace bix
