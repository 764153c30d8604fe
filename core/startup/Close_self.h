#pragma once
#include "platform/core/Component.h"

namespace bix {

// The close and quit buttons of the menu scene's registration prompt.
class Close_self : public Component {
public:
    void ToggleSelf();
    void SalirAplicacion();
    const MethodTable& Methods() const override;
};

}  // namespace bix
