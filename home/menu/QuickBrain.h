#pragma once
#include "platform/core/Component.h"

namespace bix {

// A button inside a pop-up that closes it and goes to the statistics page.
class QuickBrain : public Component {
public:
    void GoBrain();
    const MethodTable& Methods() const override;
};

}  // namespace bix
