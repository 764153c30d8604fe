/*
 * Enabling the component activates game_list if one is assigned; game_filter is left alone.
 */
#include "game/catalogue/GameMenuActivator.h"

#include "platform/core/GameObject.h"

namespace bix {

void GameMenuActivator::OnEnable() {
    if (game_list) game_list->SetActive(true);
}

}  // namespace bix
