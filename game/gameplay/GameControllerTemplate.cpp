/*
 * Adds its one level row, then publishes itself through the static reference.
 */
#include "game/gameplay/GameControllerTemplate.h"

namespace bix {

void GameControllerTemplate::Start() {
    AddNivel(1, 1, 0.5f);
    _GameController = Ref<GameControllerTemplate>(this);
}

}  // namespace bix
