#pragma once
#include "core/ui/AudioController.h"

namespace bix {

// One clip tied to its object: played or looped when shown, stopped when hidden or destroyed.
class AudioPlayThis : public Component {
public:
    Clip audio_clip;
    float volume = 1;
    bool enable_plays = false;
    bool enable_loops = false;
    bool disable_stop = false;

    void PlayThis();
    void LoopThis();
    void StopThis();
    void CloseAudioPop();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
