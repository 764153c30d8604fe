#pragma once
#include <vector>

#include "core/ui/AudioController.h"

namespace bix {

// Plays one of its clips through the audio service, by index or at random.
class AudioPlayThese : public Component {
public:
    std::vector<Clip> audios;

    void PlayThese(int i);
    void PlayThis(int i) { PlayThese(i); }
    void PlayRandom();
    void PlayRandomVolume(float volume);
    void PlayThisRandomLow(int i);  // about one time in three
    const MethodTable& Methods() const override;
};

}  // namespace bix
