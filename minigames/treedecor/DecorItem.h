#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class Animator;
class Sprite;
class TapArea;

// One ornament slot on the tree: its kind, its drawing, and its drop when taken.
class DecorItem : public Component {
public:
    int id = 0;
    Ref<Sprite> svg;
    Ref<Animator> anim;
    Ref<TapArea> box;

    void Show();  // hang it, upright and tappable
    void DeActiv();
    void ByeBye();
    void Tap();

    void OnPointerDown(const PointerEvent&) override { Tap(); }
    const MethodTable& Methods() const override;
};

}  // namespace bix
