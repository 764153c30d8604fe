#pragma once
#include "platform/core/Component.h"

namespace bix {

// Fades its drawing's alpha in and out between two bounds, once or in a loop, and can hide itself at
// the bottom of a fade out.
class SVG_Fade : public Component {
public:
    bool fade_in = false, fade_out = false;
    float min_fade = 0, max_fade = 1;
    bool loop = false;
    bool deactivate_on_fade_out = false;
    float rate = 1;  // alpha per second
    void Update() override;
};

}  // namespace bix
