/*
 * Fills and shows the home page's event game button, and on a tap moves the pager to the games
 * page and opens that game's card there.
 */
#include "home/menu/GameOfTheDayButton.h"

#include "core/profile/Bix.h"
#include "game/catalogue/MindarooGames.h"
#include "home/menu/MenuController.h"
#include "platform/core/GameObject.h"
#include "platform/render/Label.h"
#include "platform/render/Sprite.h"

namespace bix {

const MethodTable& GameOfTheDayButton::Methods() const {
    static const auto table = MethodTable::Of<GameOfTheDayButton>(
        {{"PLAY_GAME_OF_THE_DAY", &GameOfTheDayButton::PLAY_GAME_OF_THE_DAY}});
    return table;
}

void GameOfTheDayButton::Fill(const std::string& drawing, const std::string& name, int id) {
    game_id = id;
    // An empty drawing keeps the thumbnail already set, while the name and id are replaced on each
    // call.
    if (thumbnail && !drawing.empty()) thumbnail->set_path(drawing);
    if (game_name) game_name->set_text(name);
    gameObject().SetActive(true);
}

void GameOfTheDayButton::PLAY_GAME_OF_THE_DAY() {
    // The events page has no lists in this version: the button takes the player to the game itself.
    Bix* bix = Bix::_bix.get();
    // game_id stays at -1 until Fill sets it, so an unfilled button ignores the tap.
    if (!bix || bix->popup_block > 0 || game_id < 0) return;
    if (MenuController::_menu) MenuController::_menu->GoGames();
    if (MindarooGames::_ctrl) MindarooGames::_ctrl->OpenGame(game_id);
}

}  // namespace bix
