#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameFile;
class GameObject;
class Label;
class MindarooGames;
class ScrollView;
class Table;
class TweenPosition;

// The card's benefits page: the list takes the card's whole height, so the bottom buttons and the
// share button step aside while it shows.
class Tab_Benefits : public Component {
public:
    Ref<GameFile> file;
    Ref<MindarooGames> info;
    Ref<TweenPosition> ButtonsTween;
    Ref<Table> ScrollTable;
    Ref<GameObject> SocialBtn;
    Ref<Label> title_label;

    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace bix
