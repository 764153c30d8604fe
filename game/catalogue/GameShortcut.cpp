/*
 * Button handlers that close the current pop-up and then move on. The closing comes first because
 * OpenGame opens the card through the same pop layer. A missing layer, hook or page just skips its
 * own step.
 */
#include "game/catalogue/GameShortcut.h"

#include "core/ui/ScreenHooks.h"
#include "core/ui/pop.h"
#include "game/catalogue/MindarooGames.h"

namespace bix {

const MethodTable& GameShortcut::Methods() const {
    static const auto table = MethodTable::Of<GameShortcut>(
        {{"OPEN", &GameShortcut::OPEN}, {"CLOSE", &GameShortcut::CLOSE}, {"SHOP", &GameShortcut::SHOP}});
    return table;
}

void GameShortcut::OPEN() {
    if (pop::_pop) pop::_pop->ClosePop();
    if (auto& games = ScreenHooks::Get().menuGoGames) games();
    if (MindarooGames::_ctrl) MindarooGames::_ctrl->OpenGame(gameID);
}

void GameShortcut::CLOSE() {
    if (pop::_pop) pop::_pop->ClosePop();
}

void GameShortcut::SHOP() {
    if (pop::_pop) pop::_pop->ClosePop();
    if (auto& shop = ScreenHooks::Get().menuGoShop) shop();
}

}  // namespace bix
