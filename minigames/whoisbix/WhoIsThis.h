#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class Sprite;

// One character card on the board: what it wears, in which colours, and whether it still takes a tap.
// It answers one tap per board and hands it to the running game.
class WhoIsThis : public Component {
public:
    int hat_type = -1, hat_color = 0;
    Ref<Sprite> hat;
    int glasses_type = -1, glasses_color = 0;
    Ref<Sprite> glasses;
    int stache_type = -1, stache_color = 0;
    Ref<Sprite> stache;
    int body_type = 0, body_color = 0;
    Ref<Sprite> body;
    Ref<Sprite> background;
    Ref<Animator> anim;
    bool clickable = false;

    // The type and colour this card shows for an attribute (hat, glasses, moustache, body).
    int Type(int attribute) const;
    int ColorOf(int attribute) const;
    void Set(int attribute, int type, int color);

    void Tap();
    void OnPointerDown(const PointerEvent&) override { Tap(); }
};

}  // namespace bix
