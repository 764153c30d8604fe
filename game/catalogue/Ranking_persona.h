#pragma once
#include "core/ui/LookRig.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;

// One row of a ranking list: position, medal, the player's mascot, name and score. The six look slots
// of the row's mascot are kept with it and drawn by its rig.
class Ranking_persona : public Component {
public:
    struct Look {
        int body = 0, patch1 = 0, patch2 = 0, hair = 0, head = 0, costume = 0;
        bool own = false;  // the player's own look
    };

    Ref<LookRig> avatar;  // set up to redraw when the row is shown
    Ref<Label> player_name;
    Ref<Label> score;
    Ref<Label> top_position;
    Ref<Sprite> rank_medal;
    Ref<Label> pos_name;
    Ref<GameObject> Destacar;  // may be absent
    Ref<Sprite> background;
    Ref<Sprite> fondoOscuro;
    Ref<Sprite> fondoClaro;
    Ref<Label> intentosTorneo;
    Look look;
};

}  // namespace bix
