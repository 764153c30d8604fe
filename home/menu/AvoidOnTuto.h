#pragma once
#include "platform/core/Component.h"

namespace bix {

// Keeps its object only inside (state true) or only outside (state false) the first-run tutorial.
class AvoidOnTuto : public Component {
public:
    bool state = false;
    void Start() override;
};

}  // namespace bix
