/*
 * Handles two buttons, both reachable by name through the method table: one swaps the prompt for
 * the top bar, the other asks the engine to quit.
 */
#include "core/startup/Close_self.h"

#include "core/profile/Bix.h"
#include "core/ui/TopUI.h"
#include "platform/anim/TweenPosition.h"
#include "platform/app/Engine.h"
#include "platform/core/GameObject.h"

namespace bix {

const MethodTable& Close_self::Methods() const {
    static const auto table = MethodTable::Of<Close_self>(
        {{"ToggleSelf", &Close_self::ToggleSelf}, {"SalirAplicacion", &Close_self::SalirAplicacion}});
    return table;
}

void Close_self::ToggleSelf() {
    // Not offered again in this run.
    if (Bix::_bix) Bix::_bix->popActivado = false;
    // The bar is activated before it is refreshed and its tween played; without a bar the prompt
    // still flips its own state.
    if (TopUI* ui = TopUI::_ui.get()) {
        ui->gameObject().SetActive(true);
        ui->UpdateUI();
        if (TweenPosition* t = ui->this_tween.get()) t->PlayForward();
    }
    gameObject().SetActive(!gameObject().activeSelf());
}

void Close_self::SalirAplicacion() {
    if (Engine* e = Engine::Current()) e->RequestQuit();
}

}  // namespace bix
