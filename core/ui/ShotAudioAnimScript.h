#pragma once
#include <vector>

#include "core/ui/AudioController.h"

namespace bix {

// Plays one of its sources (animation events call it).
class ShotAudioAnimScript : public Component {
public:
    std::vector<Ref<AudioSource>> L_Fuentes;
    void Shot(int index);
    const MethodTable& Methods() const override;
};

}  // namespace bix
