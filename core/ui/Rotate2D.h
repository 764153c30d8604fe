#pragma once
#include "platform/core/Component.h"

namespace bix {

// Turns about the view axis between two angles: swinging back and forth, or wrapping round.
class Rotate2D : public Component {
public:
    bool rotate = true;
    bool randomize_start = false;
    bool jump_to_start_at_end = false;
    float o_angle = 0, x_angle = 360;
    float angular_speed = 90;
    void Start() override;
    void Update() override;
};

}  // namespace bix
