#pragma once
#include "platform/core/Component.h"

namespace bix {

// The feel of a wrong answer on a slide: a vibration (when the player allows it) and a small shake.
class TutoError : public Component {
public:
    void FakeError();
    const MethodTable& Methods() const override;
};

}  // namespace bix
