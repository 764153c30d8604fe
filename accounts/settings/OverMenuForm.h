#pragma once
#include "platform/core/Component.h"

namespace bix {

// A form opened over the whole menu (the sign-up form or the profile editor from the settings): closing
// it brings the menu, its dock and the top bar back.
class OverMenuForm : public Component {
public:
    void Close();
    static void Back();
    const MethodTable& Methods() const override;
};

}  // namespace bix
