/*
 * Closes the open pop-up, then has the home controller open the avatar shop; a step whose global
 * pointer is null is skipped.
 */
#include "home/menu/QuickMarket.h"

#include "core/ui/pop.h"
#include "home/homepage/HomeController.h"

namespace bix {

const MethodTable& QuickMarket::Methods() const {
    static const auto table = MethodTable::Of<QuickMarket>({{"GoMARKET", &QuickMarket::GoMARKET}});
    return table;
}

void QuickMarket::GoMARKET() {
    if (pop::_pop) pop::_pop->ClosePop();
    if (HomeController::_home) HomeController::_home->GoAvatarShop();
}

}  // namespace bix
