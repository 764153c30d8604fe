#pragma once
#include "platform/core/Component.h"

namespace bix {

// Pins an object to a screen edge or corner, a margin inside it, each time it is enabled.
class AnchorToScreen : public Component {
public:
    int horizontal = 0, vertical = 0;  // -1, 0 or 1
    float horizontal_offset = 0, vertical_offset = 0;
    bool ignore_horizontal = false, ignore_vertical = false;
    void OnEnable() override;
};

}  // namespace bix
