/*
 * Ties the games list's colliders to this panel's active state: off in OnEnable, back on in
 * OnDisable, so they return however the panel is hidden. CloseThePop plays its sound and leaves
 * the closing to the shared pop object, if there is one.
 */
#include "core/ui/PopNoLevel.h"

#include "core/ui/AudioController.h"
#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "platform/render/Label.h"

namespace bix {

const MethodTable& PopNoLevel::Methods() const {
    static const auto table = MethodTable::Of<PopNoLevel>({{"CloseThePop", &PopNoLevel::CloseThePop}});
    return table;
}

void PopNoLevel::SetNivel(int nivel) {
    if (Label* l = txt_nivel.get()) l->set_text(std::to_string(nivel));
}

void PopNoLevel::CloseThePop() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(1);
    if (pop::_pop) pop::_pop->ClosePop();
}

void PopNoLevel::OnEnable() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(10);
    if (auto& h = ScreenHooks::Get().gamesSetColliders) h(false);
}

void PopNoLevel::OnDisable() {
    if (auto& h = ScreenHooks::Get().gamesSetColliders) h(true);
}

}  // namespace bix
