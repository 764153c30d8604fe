/*
 * Fires a vibration, a short shake and sound effect 7 together, and lists that call by name in a
 * method table.
 */
#include "game/catalogue/TutoError.h"

#include "game/gameplay/GameServices.h"

namespace bix {

void TutoError::FakeError() {
    GameServices::Vibrate();
    GameServices::Shake(0.02f, 0.19f);
    GameServices::PlayEffect(7, 0.6f);
}

const MethodTable& TutoError::Methods() const {
    static const MethodTable table = MethodTable::Of<TutoError>({{"FakeError", &TutoError::FakeError}});
    return table;
}

}  // namespace bix
