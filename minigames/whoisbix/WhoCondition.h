#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;
class Label;
class Sprite;

// One condition in the header: its badge, the attribute's drawing in the condition's colour, the
// "not" marker of a forbidden one and the caption.
class WhoCondition : public Component {
public:
    Ref<Sprite> body;
    Ref<Sprite> item;
    Ref<GameObject> not_;
    Ref<Label> texto;
};

}  // namespace bix
