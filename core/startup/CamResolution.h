#pragma once
#include "platform/core/Component.h"

namespace bix {

// Zooms the camera out a little on very tall screens so the world bands still fit.
class CamResolution : public Component {
public:
    static constexpr float kTallSize = 1.12f;
    void Start() override;
};

}  // namespace bix
