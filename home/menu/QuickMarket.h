#pragma once
#include "platform/core/Component.h"

namespace bix {

// A button inside a pop-up that closes it and opens the wardrobe on the home page.
class QuickMarket : public Component {
public:
    void GoMARKET();
    const MethodTable& Methods() const override;
};

}  // namespace bix
