#include "minigames/simon/MusicHolder.h"

#include "minigames/simon/SimonBix_control.h"
#include "platform/core/Time.h"

namespace bix {

void MusicHolder::Tap() {
    if (!clickable || Time::timeScale() <= 0) return;
    CancelInvoke();
    Beep();
    if (Control) Control->Input(num);
}

void MusicHolder::Beep() {
    lit_ = true;
    PlaySound();
    Invoke("Boop", 0.5f);
}

void MusicHolder::Beep_sound() {
    PlaySound();
    Invoke("Boop", 0.5f);
}

void MusicHolder::Boop() { lit_ = false; }

void MusicHolder::ErrorFlash() {}

void MusicHolder::PlaySound() { sounds_ += 1; }

const MethodTable& MusicHolder::Methods() const {
    static const MethodTable table = MethodTable::Of<MusicHolder>({{"Boop", &MusicHolder::Boop}});
    return table;
}

}  // namespace bix
