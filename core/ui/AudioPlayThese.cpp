/*
 * Checks the index or the empty list, and that the audio service exists, before handing a clip to
 * ShootThis; when a check fails, nothing plays.
 */
#include "core/ui/AudioPlayThese.h"

#include "platform/core/Random.h"

namespace bix {

const MethodTable& AudioPlayThese::Methods() const {
    static const auto table =
        MethodTable::Of<AudioPlayThese>({{"PlayThese", &AudioPlayThese::PlayThese},
                                         {"PlayThis", &AudioPlayThese::PlayThis},
                                         {"PlayRandom", &AudioPlayThese::PlayRandom},
                                         {"PlayThisRandomLow", &AudioPlayThese::PlayThisRandomLow}});
    return table;
}

void AudioPlayThese::PlayThese(int i) {
    if (i < 0 || i >= static_cast<int>(audios.size()) || !AudioController::_AudioControl) return;
    AudioController::_AudioControl->ShootThis(audios[i]);
}

void AudioPlayThese::PlayRandom() {
    if (audios.empty() || !AudioController::_AudioControl) return;
    // An empty list has to be refused first, as there would be no valid index to draw.
    AudioController::_AudioControl->ShootThis(audios[Random::Range(0, static_cast<int>(audios.size()))]);
}

void AudioPlayThese::PlayRandomVolume(float volume) {
    if (audios.empty() || !AudioController::_AudioControl) return;
    AudioController::_AudioControl->ShootThis(audios[Random::Range(0, static_cast<int>(audios.size()))],
                                              volume);
}

void AudioPlayThese::PlayThisRandomLow(int i) {
    // The draw runs from 0 to 99 and 0 to 35 pass, which is 36 in 100. A bad index is still caught
    // in PlayThese.
    if (Random::Range(0, 100) <= 35) PlayThese(i);
}

}  // namespace bix
