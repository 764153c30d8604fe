#pragma once
#include <vector>

#include "core/ui/AudioController.h"

namespace bix {

// Sounds on the object's own source: a tap plays it (or the service's tap sound on close buttons).
class SimplaAudioPlay : public Component {
public:
    Ref<AudioSource> Audio;
    std::vector<Clip> L_Audios;
    bool closeBtn = false;

    void RandomAudio();
    void PlayThisOne(int index);
    void OnPointerClick(const PointerEvent&) override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
