/*
 * On opening, plays the buttons' tween backwards, switches their object on and calls the dock hook
 * if one is set.
 */
#include "game/catalogue/Tab_Info.h"

#include "core/ui/ScreenHooks.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"

namespace bix {

void Tab_Info::OnEnable() {
    if (TweenPosition* t = ButtonsTween.get()) {
        t->PlayReverse();
        t->gameObject().SetActive(true);
    }
    if (auto& dock = ScreenHooks::Get().menuShowDock) dock();
}

}  // namespace bix
