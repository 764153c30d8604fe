#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;
class TapArea;
class TweenPosition;

// One game's button on the games page.
class BtnGame : public Component {
public:
    int game_id = 0;
    Ref<Sprite> thumbnail;  // carries the idle drift
    Ref<Label> title;
    Ref<Sprite> svg_intel1;
    Ref<GameObject> game_list;
    std::string filter;
    Ref<GameObject> newTag;
    Ref<GameObject> lockTag;
    int id_Logro = -1;
    Ref<GameObject> tutoCheck;
    Ref<Label> txt_lvl;  // its parent is the badge
    Ref<TapArea> tap;

    void pop_game_info();
    // Badge, tutorial tick and tap from the button's game; run on every enable and once the page has
    // filled a new button (its first enable comes before it knows its game).
    void Refresh();

    void OnEnable() override { Refresh(); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
