#pragma once
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Label;
class Sprite;

// A game card of the older islands map: what the scene shows of one game. It holds no behaviour; the
// map slides it in with the position tween on its object.
class IslandGameControl : public Component {
public:
    Ref<Sprite> thumbnail, svg_intel1, svg_intel2;
    Ref<Label> title, highscore;
    std::string intel1, intel2;
    Ref<GameObject> info;
    int game_id = 0;
};

}  // namespace bix
