#include "core/ui/AnimRandomTrigger.h"

#include "core/profile/Bix.h"
#include "core/ui/AudioController.h"
#include "core/ui/ScreenHooks.h"
#include "platform/anim/Animator.h"
#include "platform/core/Random.h"

namespace bix {

void AnimRandomTrigger::Fire() {
    if (triggers.empty()) return;
    if (auto* a = GetComponent<Animator>())
        a->SetTrigger(triggers[static_cast<size_t>(Random::Range(0, static_cast<int>(triggers.size())))]);
}

void AnimRandomTrigger::OnEnable() {
    if (!not_on_enable) Fire();
}

void AnimRandomTrigger::OnPointerDown(const PointerEvent&) {
    if (!on_click) return;
    if (Bix::_bix && Bix::_bix->popup_block > 0) return;
    if (const auto& onMarket = ScreenHooks::Get().menuOnMarket; onMarket && onMarket()) return;
    Fire();
    if (!audios.empty() && AudioController::_AudioControl)
        AudioController::_AudioControl->ShootThis(
            audios[static_cast<size_t>(Random::Range(0, static_cast<int>(audios.size())))]);
}

}  // namespace bix
