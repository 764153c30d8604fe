#include "game/catalogue/GameShortcut.h"

#include "core/ui/pop.h"
#include "game/catalogue/MindarooGames.h"
#include "home/menu/MenuController.h"

namespace bix {

const MethodTable& GameShortcut::Methods() const {
    static const auto table = MethodTable::Of<GameShortcut>(
        {{"OPEN", &GameShortcut::OPEN}, {"CLOSE", &GameShortcut::CLOSE}, {"SHOP", &GameShortcut::SHOP}});
    return table;
}

void GameShortcut::OPEN() {
    if (pop::_pop) pop::_pop->ClosePop();
    if (MenuController::_menu) MenuController::_menu->GoGames();
    if (MindarooGames::_ctrl) MindarooGames::_ctrl->OpenGame(gameID);
}

void GameShortcut::CLOSE() {
    if (pop::_pop) pop::_pop->ClosePop();
}

void GameShortcut::SHOP() {
    if (pop::_pop) pop::_pop->ClosePop();
    if (MenuController::_menu) MenuController::_menu->GoShop();
}

}  // namespace bix
