/*
 * Keeps the vibration setting in Prefs, the profile and the button's sprite in step: Start reads
 * the stored value, and each CLICK flips and writes it.
 */
#include "core/ui/VibrationBtn.h"

#include "core/profile/Bix.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/device/Device.h"
#include "platform/render/Sprite.h"

namespace bix {

const MethodTable& VibrationBtn::Methods() const {
    static const auto table = MethodTable::Of<VibrationBtn>({{"CLICK", &VibrationBtn::CLICK}});
    return table;
}

void VibrationBtn::Start() {
    const int stored = Prefs::GetInt("Vibration", 1);
    // A negative stored value counts as on, which matches the sprite test below, where only 0
    // shows red.
    on = stored < 0 ? 1 : stored;
    if (Sprite* s = btn.get()) s->set_path(stored != 0 ? green : red);
}

void VibrationBtn::CLICK() {
    on = on == 1 ? 0 : 1;
    if (on == 1) Device::Vibrate();
    Prefs::SetInt("Vibration", on);
    if (Sprite* s = btn.get()) s->set_path(on > 0 ? green : red);
    if (Bix::_bix) Bix::_bix->vib = on > 0;
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("PRESS");
}

}  // namespace bix
