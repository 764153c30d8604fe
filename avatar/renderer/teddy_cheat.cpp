/*
 * Switches the profile's costume slot between none and one chosen costume, then calls the rig if
 * one is set.
 */
#include "avatar/renderer/teddy_cheat.h"

#include "avatar/renderer/BixAvatar.h"
#include "core/profile/Bix.h"
#include "platform/core/GameObject.h"

namespace bix {

const MethodTable& teddy_cheat::Methods() const {
    static const auto table =
        MethodTable::Of<teddy_cheat>({{"CHEAT_ON_TEDDY", &teddy_cheat::CHEAT_ON_TEDDY}});
    return table;
}

void teddy_cheat::CHEAT_ON_TEDDY() {
    Bix* b = Bix::_bix.get();
    if (!b) return;
    // With disfraz_to_cheat at 3, -1 becomes 3, and 3 or any other worn costume becomes -1.
    b->av_disfraz = b->av_disfraz < 0 ? disfraz_to_cheat : -1;
    if (BixAvatar* rig = avatar_to_cheat.get()) {
        rig->pasteVorEData();
        rig->Swag();
    }
}

}  // namespace bix
