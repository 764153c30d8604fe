/*
 * Creates the pop-up under the host, takes the modal lock at level 1 and has the host open it, in
 * that order.
 */
#include "core/ui/ComingSoon.h"

#include "core/profile/Bix.h"
#include "core/ui/pop.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"

namespace bix {

const MethodTable& ComingSoon::Methods() const {
    static const auto table =
        MethodTable::Of<ComingSoon>({{"POP_COMING_SOON", &ComingSoon::POP_COMING_SOON}});
    return table;
}

void ComingSoon::POP_COMING_SOON() {
    if (Bix::_bix && Bix::_bix->popup_block > 0) return;
    if (!pop::_pop) return;
    GameObject* instance = Prefabs::Instantiate(pop_path, &pop::_pop->transform());
    if (!instance) {
        LogError("no pop-up template " + pop_path);
        return;
    }
    // The lock is taken only once the instance exists; a failed load returns earlier and leaves
    // popup_block as it was.
    if (Bix::_bix) Bix::_bix->popup_block = 1;
    pop::_pop->Adopt(*instance);
    pop::_pop->OpenPop(*instance, {game_list}, 1);
}

}  // namespace bix
