#include "game/catalogue/Tab_Estadisticas.h"

#include "core/ui/ScreenHooks.h"
#include "platform/anim/TweenPosition.h"
#include "platform/core/GameObject.h"

namespace bix {

void Tab_Estadisticas::OnEnable() {
    if (TweenPosition* t = ButtonsTween.get()) {
        // Coming from the benefits page the buttons were put away: Play must come back with them.
        t->gameObject().SetActive(true);
        t->PlayReverse();
    }
    if (auto& dock = ScreenHooks::Get().menuShowDock) dock();
    if (stats_content) stats_content->SetActive(true);
}

}  // namespace bix
