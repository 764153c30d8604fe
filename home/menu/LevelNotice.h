#pragma once
#include "platform/core/Component.h"

namespace bix {

// The notice of a level that opens a part of the menu (levels 2 to 4): a jingle when it shows, the
// pop sound when the player puts it away.
class LevelNotice : public Component {
public:
    static constexpr int kShowEffect = 8, kCloseEffect = 1;

    void ClosePop();
    void Start() override;
    const MethodTable& Methods() const override;
};

}  // namespace bix
