#include "game/catalogue/Tab_Info.h"

#include "home/menu/MenuController.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"

namespace bix {

void Tab_Info::OnEnable() {
    if (TweenPosition* t = ButtonsTween.get()) {
        t->PlayReverse();
        t->gameObject().SetActive(true);
    }
    if (MenuController::_menu && MenuController::_menu->botUI_tween)
        MenuController::_menu->botUI_tween->PlayReverse();
}

}  // namespace bix
