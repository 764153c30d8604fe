/*
 * Forwards one clip to the audio service, by named call or from the object's enable, disable and
 * destroy events, and plays nothing while no service exists.
 */
#include "core/ui/AudioPlayThis.h"

#include "core/ui/pop.h"

namespace bix {

const MethodTable& AudioPlayThis::Methods() const {
    static const auto table =
        MethodTable::Of<AudioPlayThis>({{"PlayThis", &AudioPlayThis::PlayThis},
                                        {"LoopThis", &AudioPlayThis::LoopThis},
                                        {"StopThis", &AudioPlayThis::StopThis},
                                        {"CloseAudioPop", &AudioPlayThis::CloseAudioPop}});
    return table;
}

void AudioPlayThis::PlayThis() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(audio_clip, volume);
}
void AudioPlayThis::LoopThis() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->LoopThis(audio_clip, volume);
}
void AudioPlayThis::StopThis() {
    // The service looks for the clip, not for the caller, so this stops the first source playing
    // it, whoever started it.
    if (AudioController::_AudioControl) AudioController::_AudioControl->StopThis(audio_clip);
}
void AudioPlayThis::CloseAudioPop() {
    if (pop::_pop) pop::_pop->ClosePop();
    PlayThis();
}

void AudioPlayThis::OnEnable() {
    // The flags are independent: with both set, the clip asks for two sources, one playing once
    // and one looping.
    if (enable_plays) PlayThis();
    if (enable_loops) LoopThis();
}
void AudioPlayThis::OnDisable() {
    if (disable_stop) StopThis();
}
void AudioPlayThis::OnDestroy() {
    if (disable_stop) StopThis();
}

}  // namespace bix
