#pragma once
#include "platform/core/Component.h"

namespace bix {

// The rate-the-app pop-up the menu opens at its third start of a run from level 4 on, until the
// player rated or said never ("ValorAPP" = 1). "Later" leaves it to ask again.
class Valorapp : public Component {
public:
    void Start() override;
    void RATE();
    void LATER();
    void NEVER();
    const MethodTable& Methods() const override;
};

}  // namespace bix
