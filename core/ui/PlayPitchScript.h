#pragma once
#include "core/ui/AudioController.h"

namespace bix {

// Plays a source at a random pitch inside its range, so repeated sounds do not tire.
class PlayPitchScript : public Component {
public:
    Ref<AudioSource> fuente;
    float min = 0.9f, max = 1.1f;
    void Shot();
    const MethodTable& Methods() const override;
};

}  // namespace bix
