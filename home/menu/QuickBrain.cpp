/*
 * Closes the pop-up layer and then sends the pager to the statistics page; either step is skipped
 * if its object is absent.
 */
#include "home/menu/QuickBrain.h"

#include "core/ui/pop.h"
#include "home/menu/MenuController.h"

namespace bix {

const MethodTable& QuickBrain::Methods() const {
    static const auto table = MethodTable::Of<QuickBrain>({{"GoBrain", &QuickBrain::GoBrain}});
    return table;
}

void QuickBrain::GoBrain() {
    if (pop::_pop) pop::_pop->ClosePop();
    if (MenuController::_menu) MenuController::_menu->GoStats();
}

}  // namespace bix
