#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace bix {

// Turns about the vertical axis at 100 degrees a second.
class Rotate : public Component {
public:
    Vector3 angle;
    void Start() override;
    void Update() override;
};

}  // namespace bix
