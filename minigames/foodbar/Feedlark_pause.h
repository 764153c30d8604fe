#pragma once
#include "platform/core/Component.h"

namespace bix {

// The counter's own pause button: the game keeps the in-game bar out of sight, but its pause menu works.
class Feedlark_pause : public Component {
public:
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
