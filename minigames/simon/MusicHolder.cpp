/*
 * Lights and sounds one pad: Beep turns it on, and a delayed Boop turns it off half a second
 * later.
 */
#include "minigames/simon/MusicHolder.h"

#include "minigames/simon/SimonBix_control.h"
#include "platform/anim/TweenColor.h"
#include "platform/anim/TweenScale.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/render/Sprite.h"

namespace bix {

void MusicHolder::Tap() {
    if (!clickable || Time::timeScale() <= 0) return;
    // Drops a Boop still pending from an earlier beep, which would otherwise cut the new one
    // short.
    CancelInvoke();
    Beep();
    if (Control) Control->Input(num);
}

void MusicHolder::Beep() {
    lit_ = true;
    if (bright) bright->set_alpha(1);
    if (beepTween) beepTween->Restart();
    PlaySound();
    Invoke("Boop", 0.5f);
}

// Plays the sound without lighting the pad.
void MusicHolder::Beep_sound() {
    PlaySound();
    Invoke("Boop", 0.5f);
}

void MusicHolder::Boop() {
    lit_ = false;
    if (bright) bright->set_alpha(0);
    // Without capa_sonido the sound plays on after the light goes out.
    if (capa_sonido && audiosauce) audiosauce->Stop();
}

void MusicHolder::ErrorFlash() {
    if (errorTween) errorTween->Restart();
}

void MusicHolder::PlaySound() {
    sounds_ += 1;
    if (audiosauce) audiosauce->Play();
}

const MethodTable& MusicHolder::Methods() const {
    static const MethodTable table = MethodTable::Of<MusicHolder>({{"Boop", &MusicHolder::Boop}});
    return table;
}

}  // namespace bix
