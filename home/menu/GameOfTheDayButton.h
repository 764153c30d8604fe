#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;
class Sprite;

// The home page's button for the game of a running event: the events button of the dock fills it when
// the data service names the event's game, and a tap on it opens that game's card on the games page.
class GameOfTheDayButton : public Component {
public:
    Ref<Sprite> thumbnail;
    Ref<Label> game_name;
    int game_id = -1;

    void Fill(const std::string& drawing, const std::string& name, int id);
    void PLAY_GAME_OF_THE_DAY();
    const MethodTable& Methods() const override;
};

}  // namespace bix
