/*
 * Serves three settings with one class: notifs is tested first, then SFX, and music is what
 * remains, in the same order in Key and CLICK. Start only reads and paints the stored value, while
 * CLICK flips it, stores it and applies it.
 */
#include "core/ui/MusicSFXonoff.h"

#include "core/profile/Bix.h"
#include "core/profile/NoticationController.h"
#include "core/ui/AudioController.h"
#include "platform/anim/Animator.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/render/Sprite.h"

namespace bix {

const MethodTable& MusicSFXonoff::Methods() const {
    static const auto table = MethodTable::Of<MusicSFXonoff>({{"CLICK", &MusicSFXonoff::CLICK}});
    return table;
}

void MusicSFXonoff::Paint() {
    if (Sprite* s = btn.get()) s->set_path(on != 0 ? green : red);
}

void MusicSFXonoff::Start() {
    const int v = Prefs::GetInt(Key(), 1);
    // A setting never stored reads as 1, and a negative value also counts as on.
    on = v < 0 ? 1 : v;
    Paint();
}

void MusicSFXonoff::CLICK() {
    on = on == 1 ? 0 : 1;
    AudioController* audio = AudioController::_AudioControl.get();
    if (notifs) {
        // The preference below is stored even when there is no controller to tell.
        if (Bix::_bix)
            if (auto* n = Bix::_bix->gameObject().GetComponent<NoticationController>()) n->set_go(on == 1);
        Prefs::SetInt("Notifs", on);
    } else if (SFX) {
        // Mute receives 1 for effects and 0 for music, not the new state.
        if (audio) audio->Mute(1);
        Prefs::SetInt("SFX", on);
    } else {
        Prefs::SetInt("Music", on);
        if (audio) audio->Mute(0);
    }
    if (Sprite* s = btn.get()) s->set_path(on <= 0 ? red : green);
    if (auto* a = GetComponent<Animator>()) a->SetTrigger("PRESS");
}

}  // namespace bix
