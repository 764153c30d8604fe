/*
 * Opens panel pop_no on a click or a call by name, unless the layer is absent or popup_block is
 * above 0.
 */
#include "core/ui/pop_open.h"

#include "core/profile/Bix.h"
#include "core/ui/pop.h"

namespace bix {

const MethodTable& pop_open::Methods() const {
    static const auto table = MethodTable::Of<pop_open>({{"POP", &pop_open::POP}});
    return table;
}

void pop_open::POP() {
    if (!pop::_pop) return;
    if (Bix::_bix && Bix::_bix->popup_block > 0) return;
    pop::_pop->OpenPop(pop_no, objs_to_hide, size);
}

}  // namespace bix
