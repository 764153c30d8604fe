/*
 * Shows the time to the next life, refreshed every half second, and leads to the shop or back to
 * where the player was. GamePop and GamePop_close show and hide the panel and keep the shared
 * popup block in step with it. AdClose and Comprar work both in the menu, through its pop-up
 * manager and shop hook, and in a game, without them.
 */
#include "game/gameplay/pop_no_vidas.h"

#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "game/gameplay/GameServices.h"
#include "game/gameplay/NTimeBar.h"
#include "game/gameplay/TimeBarRules.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"

namespace bix {

void pop_no_vidas::OnEnable() {
    clickable = true;
    // Step schedules itself again, so without this each reopening could add another running chain.
    CancelInvoke();
    Step();
}

void pop_no_vidas::Step() {
    if (GameServices::HasProfile() && vida_timer)
        vida_timer->set_text(TimeBarRules::NextLifeText(GameServices::NextLifeSeconds()));
    Invoke("Step", 0.5f);
}

void pop_no_vidas::GamePop() {
    GameServices::PopupBlock() = 1;
    Transform* parent = transform().parent();
    // The panel to show is the parent when there is one, otherwise this object; GamePop_close
    // picks the same way.
    GameObject& panel = parent ? parent->gameObject() : gameObject();
    panel.transform().localPosition = Vector3::zero();
    panel.SetActive(true);
}

void pop_no_vidas::GamePop_close() {
    GameServices::PopupBlock() = 0;
    Transform* parent = transform().parent();
    (parent ? parent->gameObject() : gameObject()).SetActive(false);
}

void pop_no_vidas::AdClose() {
    // In a game scene there is no pop-up manager: the pop-up closes itself.
    if (!pop::_pop) {
        GamePop_close();
        return;
    }
    if (return_to_gamefile) {
        pop::_pop->OpenPop(3, {game_list});
        // The flag counts for one close only; the next one takes the ordinary ClosePop path.
        return_to_gamefile = false;
        return;
    }
    pop::_pop->ClosePop();
}

void pop_no_vidas::Comprar() {
    if (!clickable) return;
    return_to_gamefile = false;
    if (auto& shop = ScreenHooks::Get().menuGoShop) {
        if (auto* manager = gameObject().GetComponentInParent<pop>()) manager->ClosePop();
        shop();
    } else if (NTimeBar::_bar) {
        NTimeBar::_bar->GoShop();
    }
    GameServices::Analytics("Menu", {{"Pantalla", "Tienda"}, {"Acceso_desde", "Popup"}});
}

void pop_no_vidas::OnDestroy() {
    // Lifts the block when the pop-up is destroyed without having been closed through
    // GamePop_close.
    if (GameServices::HasProfile()) GameServices::PopupBlock() = 0;
}

const MethodTable& pop_no_vidas::Methods() const {
    static const MethodTable table = MethodTable::Of<pop_no_vidas>({
        {"GamePop", &pop_no_vidas::GamePop},
        {"GamePop_close", &pop_no_vidas::GamePop_close},
        {"AdClose", &pop_no_vidas::AdClose},
        {"Comprar", &pop_no_vidas::Comprar},
        {"Step", &pop_no_vidas::Step},
        {"VerVideo", &pop_no_vidas::VerVideo},
        {"PedirVida", &pop_no_vidas::PedirVida},
    });
    return table;
}

}  // namespace bix
