#include "core/ui/LockEXPnotif.h"

#include "core/ui/AudioController.h"
#include "core/ui/pop.h"

namespace bix {

const MethodTable& LockEXPnotif::Methods() const {
    static const auto table = MethodTable::Of<LockEXPnotif>({{"CloseThePop", &LockEXPnotif::CloseThePop}});
    return table;
}

void LockEXPnotif::Start() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(10);
}

void LockEXPnotif::CloseThePop() {
    if (AudioController::_AudioControl) AudioController::_AudioControl->ShootThis(1);
    if (pop::_pop) pop::_pop->ClosePop();
}

}  // namespace bix
