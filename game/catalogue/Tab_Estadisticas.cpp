#include "game/catalogue/Tab_Estadisticas.h"

#include "home/menu/MenuController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"

namespace bix {

void Tab_Estadisticas::OnEnable() {
    if (TweenPosition* t = ButtonsTween.get()) {
        // Coming from the benefits page the buttons were put away: Play must come back with them.
        t->gameObject().SetActive(true);
        t->PlayReverse();
    }
    if (MenuController::_menu && MenuController::_menu->botUI_tween)
        MenuController::_menu->botUI_tween->PlayReverse();
    if (stats_content) stats_content->SetActive(true);
}

}  // namespace bix
