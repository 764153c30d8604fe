/*
 * Closes the open pop-up first, then asks the menu for its social page, skipping either step whose
 * global pointer is null.
 */
#include "home/menu/QuickEvents.h"

#include "core/ui/pop.h"
#include "home/menu/MenuController.h"

namespace bix {

const MethodTable& QuickEvents::Methods() const {
    static const auto table = MethodTable::Of<QuickEvents>({{"GoEvents", &QuickEvents::GoEvents}});
    return table;
}

void QuickEvents::GoEvents() {
    if (pop::_pop) pop::_pop->ClosePop();
    if (MenuController::_menu) MenuController::_menu->GoSocial();
}

}  // namespace bix
