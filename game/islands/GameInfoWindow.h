#pragma once
#include <vector>

#include "game/islands/GameMenuData.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;
class Sprite;

// The game info window of the islands map: the intelligences a game trains, from its record. Up to
// two primary and two secondary rows, each an icon and the intelligence's name; rows without a code
// hide, and so does the secondary heading when the game has none.
class GameInfoWindow : public Component {
public:
    struct Row {
        Ref<GameObject> row;  // hidden as a whole when set
        Ref<Sprite> icon;
        Ref<Label> name;
    };
    std::vector<Row> primary;    // two rows
    std::vector<Row> secondary;  // two rows
    Ref<GameObject> secondary_heading;

    void Show(const GameMenuData& record);
};

}  // namespace bix
