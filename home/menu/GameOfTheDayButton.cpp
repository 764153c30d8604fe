#include "home/menu/GameOfTheDayButton.h"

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

void GameOfTheDayButton::Fill(const std::string& drawing, const std::string& name) {
    if (thumbnail && !drawing.empty()) thumbnail->set_path(drawing);
    if (game_name) game_name->set_text(name);
    gameObject().SetActive(true);
}

void GameOfTheDayButton::PLAY_GAME_OF_THE_DAY() {
    if (MenuController::_menu) MenuController::_menu->GoSocial();
}

}  // namespace bix
