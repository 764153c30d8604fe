#pragma once
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace bix {

class GameObject;

// A tap flips an object on or off.
class ClickActivate : public Component {
public:
    Ref<GameObject> obj;
    void OnPointerDown(const PointerEvent&) override;
};

}  // namespace bix
