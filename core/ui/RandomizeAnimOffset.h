#pragma once
#include "platform/core/Component.h"

namespace bix {

// Starts the animator's current state at a random point of its cycle, so copies do not move in step.
class RandomizeAnimOffset : public Component {
public:
    void Start() override;
};

}  // namespace bix
