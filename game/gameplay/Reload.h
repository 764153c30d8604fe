#pragma once
#include "platform/core/Component.h"

namespace bix {

// A tap starts the game loader of a scene whose loader waited inactive (the first-run tutorial scene).
class Reload : public Component {
public:
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
