/*
 * Plays one sound when the notice starts and another when it closes, then closes the shared pop-up
 * layer if there is one.
 */
#include "home/menu/LevelNotice.h"

#include "core/ui/MenuFeedback.h"
#include "core/ui/pop.h"

namespace bix {

const MethodTable& LevelNotice::Methods() const {
    static const auto table = MethodTable::Of<LevelNotice>({{"ClosePop", &LevelNotice::ClosePop}});
    return table;
}

void LevelNotice::Start() {
    MenuFeedback::Effect(kShowEffect);
}

void LevelNotice::ClosePop() {
    MenuFeedback::Effect(kCloseEffect);
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
