#pragma once
#include "platform/core/Component.h"

namespace bix {

// A button inside a pop-up that closes it and goes to the events page.
class QuickEvents : public Component {
public:
    void GoEvents();
    const MethodTable& Methods() const override;
};

}  // namespace bix
