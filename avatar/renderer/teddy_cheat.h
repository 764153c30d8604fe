#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class BixAvatar;

// Developer toggle: puts a costume on the player's mascot or takes it off, without saving the look.
class teddy_cheat : public Component {
public:
    Ref<BixAvatar> avatar_to_cheat;
    int disfraz_to_cheat = 0;

    void CHEAT_ON_TEDDY();
    const MethodTable& Methods() const override;
};

}  // namespace bix
