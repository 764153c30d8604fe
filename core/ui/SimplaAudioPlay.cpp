/*
 * Plays through one source: a click plays the clip it holds now, while RandomAudio and PlayThisOne
 * first put in a clip from the list, which later clicks then play again.
 */
#include "core/ui/SimplaAudioPlay.h"

#include "platform/audio/AudioSource.h"
#include "platform/core/Random.h"

namespace bix {

const MethodTable& SimplaAudioPlay::Methods() const {
    static const auto table = MethodTable::Of<SimplaAudioPlay>(
        {{"RandomAudio", &SimplaAudioPlay::RandomAudio}, {"PlayThisOne", &SimplaAudioPlay::PlayThisOne}});
    return table;
}

void SimplaAudioPlay::OnPointerClick(const PointerEvent&) {
    // A close button goes through the shared controller, so it needs no source of its own.
    if (closeBtn) {
        if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(0);
    } else if (AudioSource* s = Audio.get()) {
        s->Play();
    }
}

void SimplaAudioPlay::RandomAudio() {
    AudioSource* s = Audio.get();
    if (!s || L_Audios.empty()) return;
    s->clip = L_Audios[Random::Range(0, static_cast<int>(L_Audios.size()))];
    s->Stop();
    s->Play();
}

void SimplaAudioPlay::PlayThisOne(int index) {
    AudioSource* s = Audio.get();
    // A bad index leaves the current clip and its playback alone.
    if (!s || index < 0 || index >= static_cast<int>(L_Audios.size())) return;
    s->Stop();
    s->clip = L_Audios[index];
    s->Play();
}

}  // namespace bix
