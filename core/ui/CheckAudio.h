#pragma once
#include "core/ui/AudioController.h"

namespace bix {

// Keeps a source of its own object silent while the effects setting is off (checked every 3 s).
class CheckAudio : public Component {
public:
    float defaultVolume = 1;

    void Check();
    void Start() override;
    void OnEnable() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
